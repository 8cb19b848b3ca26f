#!/bin/bash
# Stops the private cupsd started by cupsd-start.sh.
# Usage: cupsd-stop.sh STATE_DIR SOCKET
state=$1
socket=${2:-}
pidfile=$state/cupsd.pid
[ -f "$pidfile" ] || exit 0
pid=$(cat "$pidfile")
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
fi
rm -f "$pidfile"
[ -n "$socket" ] && rm -f "$socket"
exit 0
