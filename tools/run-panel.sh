#!/bin/bash
# Installs what is missing, builds and installs Optidesk, then starts it.
# The panel refuses root: started by root it runs as the invoking sudo user,
# or else as the unprivileged account "optidesk-demo" (on a virtual display
# when there is no real one).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/tools/common.sh"

"$src/tools/install-deps.sh"
ensure_velmora_dir

build=$src/build/release
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOPTIDESK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
as_root cmake --install "$build" --prefix /usr/local >/dev/null
echo "Installed /usr/local/bin/optidesk"

if [ "$(id -u)" -ne 0 ]; then
    exec /usr/local/bin/optidesk "$@"
fi
if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] && [ -n "${DISPLAY:-}" ]; then
    exec runuser -u "$SUDO_USER" -- env DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" /usr/local/bin/optidesk "$@"
fi
ensure_account optidesk-demo
if [ -n "${DISPLAY:-}" ]; then
    exec runuser -u optidesk-demo -- env DISPLAY="$DISPLAY" USER=optidesk-demo HOME=/home/optidesk-demo /usr/local/bin/optidesk "$@"
fi
echo "No display: starting the panel on a virtual display (Xvfb) as optidesk-demo; close it with Ctrl+C."
exec runuser -u optidesk-demo -- env USER=optidesk-demo HOME=/home/optidesk-demo \
    xvfb-run -a /usr/local/bin/optidesk "$@"
