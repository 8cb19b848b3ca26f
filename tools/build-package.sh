#!/bin/bash
# Builds the Debian package of the panel:  tools/build-package.sh [BUILD_DIR]
# (default build/package). Prints the path of the .deb it made; install it
# with  sudo apt-get install ./optidesk_*.deb  and remove it with
# sudo apt-get remove optidesk  (purge also removes /usr/share/velmora when
# no user's settings are left in it).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build/package}
# The icon renderer is a Qt program; its runtime folder stays in the build.
mkdir -p "$build/runtime" && chmod 700 "$build/runtime"
export XDG_RUNTIME_DIR=$build/runtime
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX=/usr -DOPTIDESK_PACKAGE=ON -DOPTIDESK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/optidesk_*.deb
(cd "$build" && cpack >/dev/null)
ls "$build"/optidesk_*.deb
