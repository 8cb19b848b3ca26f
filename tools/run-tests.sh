#!/bin/bash
# The whole test suite: installs what is missing, builds a normal and a
# sanitizer configuration and runs CTest on both. Each CTest run starts its
# own private cupsd and stops it again. The panel refuses root, so the suite
# runs as the unprivileged account "optidesk-ci" on a copy of the sources that
# the account owns. Setting that account up (its password, a sudo rule for the
# PPD writer, the writer itself) needs root, so a normal user's run goes
# through sudo.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/tools/common.sh"

if [ "${1:-}" != "--as-test-user" ]; then
    [ "$(id -u)" -eq 0 ] || exec sudo bash "$0" "$@"
    "$src/tools/install-deps.sh" --tests
    ensure_velmora_dir
    ensure_locales
    ensure_account optidesk-ci
    # What another account could have put in the victims' way.
    bash "$src/tests/harness/hostile-folders.sh" optidesk-ci
    bash "$src/tests/harness/privileged-setup.sh" optidesk-ci "$src"
    work=$(mktemp -d /tmp/optidesk-ci.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    cp -a "$src/." "$work/src"
    rm -rf "$work/src/build"
    chown -R optidesk-ci: "$work"
    chmod 755 "$work"
    runuser -u optidesk-ci -- env -i PATH="$PATH" HOME=/home/optidesk-ci USER=optidesk-ci \
        LANG=C.UTF-8 CI="${CI:-}" bash "$work/src/tools/run-tests.sh" --as-test-user
    exit $?
fi

jobs=$(nproc)
status=0
for config in normal sanitize; do
    build=$src/build/test-$config
    sanitize=OFF
    [ "$config" = sanitize ] && sanitize=ON
    echo "=== $config build"
    cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOPTIDESK_SANITIZE=$sanitize >/dev/null
    cmake --build "$build" -j "$jobs"
    echo "=== $config tests"
    (cd "$build" && ctest --output-on-failure -j "$jobs") || status=1
done
exit $status
