#!/bin/bash
# Runs one test with a private cupsd and a HOME of its own, so that tests
# run side by side (ctest -j) without sharing queues or the user's lpoptions
# defaults. The cupsd is stopped and its socket folder removed on every exit.
#   with-cupsd.sh STATE_DIR FIXTURE_DIR COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
state=$1
fixtures=$2
shift 2
# Socket names are limited to 108 bytes: a short folder in /tmp.
socket_dir=$(mktemp -d /tmp/optidesk-cups.XXXXXX)
socket=$socket_dir/cups.sock
finish() {
    LC_ALL=C "$here/cupsd-stop.sh" "$state" "$socket" || true
    rm -rf "$socket_dir"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# In C: the start script reads lpstat's answer, which the test's language would translate.
if ! LC_ALL=C LANG=C "$here/cupsd-start.sh" "$state" "$socket" "$fixtures" >"$state.log" 2>&1; then
    cat "$state.log" >&2
    exit 1
fi
home=$state.home
rm -rf "$home"
mkdir -p "$home"
status=0
CUPS_SERVER=$socket HOME=$home "$@" || status=$?
exit $status
