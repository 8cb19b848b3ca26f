#!/bin/bash
# Installs the Debian 12 packages that building, running and testing
# Optidesk need. Asks apt only for what is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5svg5
    libcups2-dev libssl-dev
    cups cups-daemon cups-client cups-ipp-utils cups-bsd
    sudo passwd xvfb xauth xfonts-base
    python3 openssl dpkg-dev file
)
if [ "${1:-}" = "--tests" ]; then
    # Real drivers' PPDs that the loader is compared with libcups on.
    packages+=(clang locales cups-ppdc cups-filters printer-driver-hpcups printer-driver-gutenprint)
    # Building and checking the Debian package.
    packages+=(lintian desktop-file-utils appstream man-db)
    # The end-to-end suite: the panel over AT-SPI on its own desktop.
    packages+=(python3-pyatspi at-spi2-core dbus-daemon x11-apps)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
