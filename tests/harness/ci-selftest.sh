#!/bin/bash
# The test command's own test, as root: a run that passes, one that fails
# and one interrupted with SIGINT (as Ctrl-C sends it), each after the full
# set-up of accounts, password, sudo rules and planted files, must leave
# the machine as it found it. A fourth run checks root's own steps against
# the traps another account planted (root-hostile-checks.sh).
#   ci-selftest.sh RUN_TESTS_SCRIPT
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script=$1
before=$(bash "$here/ci-footprint.sh")
status=0
for mode in pass fail interrupt root-checks; do
    output=$(bash "$script" --setup-only "$mode" 2>&1)
    code=$?
    if [ "$mode" = root-checks ] && [ $code -ne 0 ]; then
        echo "$output" | tail -n 5 >&2
        status=1
    fi
    after=$(bash "$here/ci-footprint.sh")
    if [ "$after" != "$before" ]; then
        echo "FAIL: a run that ended with '$mode' left this behind:" >&2
        diff <(echo "$before") <(echo "$after") | sed -n 's/^> /  /p' >&2
        status=1
    else
        echo "ok: a run that ended with '$mode' left nothing behind"
    fi
done
exit $status
