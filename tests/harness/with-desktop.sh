#!/bin/bash
# Runs a command on a desktop of its own: an X server in memory, a session
# bus and the accessibility bus, so that a test can drive the real window
# over AT-SPI as a screen reader does. Everything it starts is stopped
# again on every exit.
#   with-desktop.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if [ "${1:-}" != "--in-session" ]; then
    run=$(mktemp -d /tmp/optidesk-desktop.XXXXXX)
    xvfb_pid=
    finish() {
        [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
        rm -rf "$run"
    }
    trap finish EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # -noreset: without it the server resets when the last client leaves
    # and Qt loses the accessibility registry of the session.
    Xvfb -noreset -nolisten tcp -screen 0 1600x1200x24 -displayfd 3 3>"$run/display" 2>"$run/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$run/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$run/xvfb.log" >&2; exit 1; }
        sleep 0.1
    done
    [ -s "$run/display" ] || { echo "with-desktop: Xvfb did not start" >&2; exit 1; }
    # Qt's runtime folder: private to this run, not /tmp/runtime-USER.
    mkdir -m 700 "$run/runtime"
    status=0
    XDG_RUNTIME_DIR=$run/runtime DISPLAY=:$(head -n1 "$run/display") dbus-run-session -- bash "$0" --in-session "$@" || status=$?
    exit $status
fi
shift
launcher_pid=
finish() {
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null
    true
}
trap finish EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
export GTK_MODULES= NO_AT_BRIDGE=0
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit $status
