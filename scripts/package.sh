#!/usr/bin/env bash
# Builds the Debian package build/nurivox_<version>_<arch>.deb with CPack: the
# programs, the demo content built now (build/package-content), the desktop
# entry, metainfo, icons and man pages; its dependencies from dpkg-shlibdeps.
# lintian must report no error. Prints the package's path on its last line.
#   NURIVOX_PACKAGE_VERSION   the package's version (default: the project's)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/install-content.sh
# The package's programs carry Debian's hardening; set before the first build,
# so that the build is made once, with it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURIVOX_HARDENING=ON >/dev/null
scripts/build.sh
content=$PWD/build/package-content
scripts/make-program-folder.sh "$content" >&2

project_version=$(sed -n 's/^project(Nurivox VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
version=${NURIVOX_PACKAGE_VERSION:-$project_version}
cmake -S . -B build -DNURIVOX_CONTENT_DIR="$content" -DNURIVOX_PACKAGE_VERSION="$version" -DNURIVOX_HARDENING=ON >/dev/null
cmake --build build --parallel "$(nproc)" >/dev/null
arch=$(dpkg --print-architecture)
deb=build/nurivox_${version}_${arch}.deb
rm -f "$deb"
(cd build && cpack -G DEB >&2)
[ -f "$deb" ] || { echo "package: cpack made no $deb" >&2; exit 1; }
lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >&2
echo "$deb"
