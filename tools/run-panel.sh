#!/bin/bash
# Installs what is missing, builds the Debian package of Optidesk and
# installs it (remove it again with "sudo apt-get remove optidesk"), then
# starts the panel.
#
#   bash tools/run-panel.sh [--yes] [panel arguments...]
#
# On a machine whose CUPS has none of the maker's queues it offers to add
# two demo queues (their device prints nowhere); --yes adds them without
# asking. The panel refuses root: started by root it runs as the invoking
# sudo user, or else as the unprivileged account "optidesk-demo". Without a
# display it cannot be used interactively, so it is then rendered on a
# virtual display (Xvfb) into a screenshot whose path is printed.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/tools/common.sh"

assume_yes=no
if [ "${1:-}" = "--yes" ]; then
    assume_yes=yes
    shift
fi

"$src/tools/install-deps.sh"

prefix=/usr
echo "Building the package (the first time takes a few minutes)..."
deb=$(bash "$src/tools/build-package.sh" "$src/build/package")
# --reinstall: a package of the same version built from changed sources
# replaces the installed one.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb" >/dev/null
libexec=$prefix/libexec/optidesk
demo=$prefix/share/optidesk/demo
echo "Installed the package optidesk ($prefix/bin/optidesk); remove it with: sudo apt-get remove optidesk"

# --- the local print system -------------------------------------------------
start_cups() {
    lpstat -r 2>/dev/null | grep -q "is running" && return 0
    echo "Starting the local CUPS..."
    if [ -d /run/systemd/system ]; then
        as_root systemctl start cups || true
    elif [ -x /etc/init.d/cups ]; then
        as_root /etc/init.d/cups start >/dev/null || true
    fi
    for _ in $(seq 1 50); do
        lpstat -r 2>/dev/null | grep -q "is running" && return 0
        sleep 0.2
    done
    echo "CUPS does not start; see /var/log/cups/error_log." >&2
    return 1
}

add_demo_queues() {
    for ppd in "$demo"/demo-*.ppd; do
        name=velmora-$(basename "$ppd" .ppd)
        as_root lpadmin -p "$name" -E -v optidesk-discard:/ -P "$ppd" -D "Optidesk demo (prints nowhere)" 2>/dev/null
        echo "Added demo queue $name"
    done
}

start_cups
if [ -z "$("$libexec/optidesk-list-queues")" ]; then
    echo "This machine's CUPS has none of Velmora's queues."
    answer=n
    if [ "$assume_yes" = yes ]; then
        answer=y
    elif [ -t 0 ]; then
        read -r -p "Add two demo queues (they print nowhere) to see the panel work? [y/N] " answer
    else
        echo "No terminal to ask; run with --yes to add demo queues."
    fi
    case $answer in
        y|Y|yes|Yes) add_demo_queues ;;
    esac
fi

# --- the panel ----------------------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
    exec "$prefix/bin/optidesk" "$@"
fi
if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] && [ -n "${DISPLAY:-}" ]; then
    exec runuser -u "$SUDO_USER" -- env DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" "$prefix/bin/optidesk" "$@"
fi
ensure_account optidesk-demo
if [ -n "${DISPLAY:-}" ]; then
    exec runuser -u optidesk-demo -- env DISPLAY="$DISPLAY" USER=optidesk-demo HOME=/home/optidesk-demo \
        "$prefix/bin/optidesk" "$@"
fi
shot_dir=$(new_private_dir optidesk-demo)
queue=$("$libexec/optidesk-list-queues" | head -n 1)
echo "No display: rendering the panel on a virtual display as optidesk-demo."
runuser -u optidesk-demo -- env USER=optidesk-demo HOME=/home/optidesk-demo QT_QPA_PLATFORM=xcb \
    xvfb-run -a "$libexec/optidesk-screenshot" window "$shot_dir/optidesk.png" ${queue:+"$queue"} ${queue:+Basic}
echo "Screenshot of the panel: $shot_dir/optidesk.png"
