#!/usr/bin/env bash
# The programs as installed (cmake --install into a scratch prefix): started
# without --folder, nurivox-cli makes the user's own folder under
# $XDG_DATA_HOME from the installed content and shows surah 1; the next start
# uses it as it is. Usage: installed_run.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
export XDG_DATA_HOME=$work/data
"$work/prefix/bin/nurivox-cli" >"$work/out" 2>"$work/err"
grep -qx "nurivox-cli: made your program folder $work/data/Nurivox" "$work/err" || { cat "$work/err"; exit 1; }
grep -qx 'page: Main.htm' "$work/out" || { echo "no page shown"; cat "$work/out"; exit 1; }
[ "$(stat -c %a "$work/data/Nurivox/Nurivox.ini")" = 600 ] || { echo "the settings are readable by others"; exit 1; }
[ -f "$work/prefix/share/nurivox/DIC.DAT" ] && [ ! -e "$work/prefix/share/nurivox/Main.htm" ] || { echo "the installed content was written to"; exit 1; }
"$work/prefix/bin/nurivox-cli" >"$work/out2" 2>"$work/err2"
[ ! -s "$work/err2" ] || { echo "the second start did more than open the folder:"; cat "$work/err2"; exit 1; }
grep -qx 'page: Main.htm' "$work/out2"
# The menu entry and the metainfo as installed.
desktop-file-validate "$work/prefix/share/applications/org.nurivox.Nurivox.desktop"
appstreamcli validate --no-net "$work/prefix/share/metainfo/org.nurivox.Nurivox.metainfo.xml" >/dev/null
echo "installed_run: ok"
