#!/usr/bin/env bash
# Installs the package as a user would and checks it (CI runs it after the
# tests; it needs root, for apt and for an ordinary user to run it as):
# a package one version older, then the current one over it. The installed
# menu entry and metainfo validate; `nurivox --version` runs; an ordinary
# user's first `nurivox-cli` makes their own folder (settings readable by
# them alone) and shows surah 1; a bookmark they set survives the upgrade,
# which moves their folder onto the newer content; the package is removed.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "package-check: run as root (it installs a package and runs it as another user)" >&2; exit 2; }

project_version=$(sed -n 's/^project(Nurivox VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$(mktemp -d)
user=nurivox-check
cleanup() {
  if dpkg-query -W -f='${Status}' nurivox 2>/dev/null | grep -q "install ok installed"; then
    apt-get remove -y --purge nurivox >/dev/null 2>&1 || true
  fi
  id "$user" >/dev/null 2>&1 && userdel -r "$user" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

# The package of the version before, then this one.
older=$(NURIVOX_PACKAGE_VERSION="${project_version}~previous" scripts/package.sh | tail -n 1)
mv "$older" "$work/"
older=$work/$(basename "$older")
current=$PWD/$(scripts/package.sh | tail -n 1)
echo "package-check: built $(basename "$older") and $(basename "$current")" >&2

id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
as_user() { runuser -u "$user" -- env -i HOME="/home/$user" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
folder=/home/$user/.local/share/Nurivox

export DEBIAN_FRONTEND=noninteractive
apt-get install -y "$older" >/dev/null
[ -x /usr/bin/nurivox ] || fail "the package installed no /usr/bin/nurivox"
desktop-file-validate /usr/share/applications/org.nurivox.Nurivox.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.nurivox.Nurivox.metainfo.xml >&2
[ -f /usr/share/icons/hicolor/scalable/apps/org.nurivox.Nurivox.svg ] || fail "no scalable icon"
man -w nurivox nurivox-cli nurivox-builddb >/dev/null || fail "a man page is missing"
/usr/bin/nurivox --version | grep -q '^nurivox ' || fail "nurivox --version printed no version"

# An ordinary user's first start: their folder is made and surah 1 shown.
as_user nurivox-cli bookmark:262 >"$work/first.out" 2>"$work/first.err"
grep -q '^page: Main.htm$' "$work/first.out" || { cat "$work/first.err" >&2; fail "the first start showed no page"; }
grep -q "made your program folder $folder" "$work/first.err" || fail "the first start made no folder: $(cat "$work/first.err")"
[ "$(stat -c %a "$folder/Nurivox.ini")" = 600 ] || fail "the settings file is readable by others"
[ "$(stat -c %a "$folder/Fonts/790625.rla")" = 600 ] || fail "the workgroup file is readable by others"
[ "$(stat -c %U "$folder/DIC.DAT")" = "$user" ] || fail "the user's folder is not theirs"

# The upgrade keeps what the user set.
apt-get install -y "$current" >/dev/null
[ "$(dpkg-query -W -f='${Version}' nurivox)" = "$project_version" ] || fail "the upgrade did not install $project_version"
as_user nurivox-cli bookmarks >"$work/second.out" 2>"$work/second.err"
grep -q "now has the newer installed content" "$work/second.err" || fail "the upgrade was not taken: $(cat "$work/second.err")"
grep -q '^bookmark: 2:255 | ' "$work/second.out" || { cat "$work/second.out" >&2; fail "the bookmark was lost in the upgrade"; }

apt-get remove -y --purge nurivox >/dev/null
[ ! -e /usr/bin/nurivox ] || fail "the package left /usr/bin/nurivox"
echo "package-check: the package installs, runs for an ordinary user, upgrades keeping their bookmark, and goes" >&2
