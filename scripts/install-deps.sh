#!/usr/bin/env bash
# Installs everything Nurivox needs to build, test and run on Debian 12.
# Idempotent: packages already present are skipped, and nothing is done at all
# when everything is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang-tidy clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
  qt6-webchannel-dev qt6-multimedia-dev
  libqt6svg6 libqt6webenginecore6-bin
  libsqlite3-dev sqlite3
  libsodium-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth x11-utils
  ffmpeg espeak-ng
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav
  fonts-hosny-amiri fonts-sil-awami-nastaliq fonts-paktype fonts-dejavu-core fonts-noto-core
  texlive-lang-arabic
  lintian desktop-file-utils appstream man-db dpkg-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node.js (the demo content's packages, and the review scheduler's test, which
# runs the pinned reference implementation under node) may come from another
# source than Debian's (with npm bundled); only install Debian's packages when
# the commands are missing, so they never clash.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
