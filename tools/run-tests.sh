#!/bin/bash
# The whole test suite: installs what is missing, builds a normal and a
# sanitizer configuration and runs CTest on both. Each CTest run starts its
# own private cupsd and stops it again. The panel refuses root, so the suite
# runs as the unprivileged account "optidesk-ci" on a copy of the sources
# that the account owns. Setting up that account (a password made for this
# run, a sudo rule for a PPD writer of the run's own) needs root, so a
# normal user's run goes through sudo. Whatever the run creates is removed
# again on every exit, Ctrl-C included, and checked to be gone.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/tools/common.sh"
harness=$src/tests/harness

if [ "${1:-}" != "--as-test-user" ]; then
    [ "$(id -u)" -eq 0 ] || exec sudo bash "$0" "$@"
    . "$harness/ci-env.sh"
    writer=${OPTIDESK_CI_WRITER:-}
    writer_build=
    work=
    before=
    finish() {
        local status=$?
        trap - EXIT INT TERM HUP
        bash "$harness/ci-teardown.sh" ${writer_build:+"$writer_build"} ${work:+"$work"}
        if [ -n "$before" ] && [ "$(bash "$harness/ci-footprint.sh")" != "$before" ]; then
            echo "The test run left this behind:" >&2
            diff <(echo "$before") <(bash "$harness/ci-footprint.sh") | sed -n 's/^> /  /p' >&2
            status=1
        fi
        exit $status
    }
    trap finish EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP

    if [ "${1:-}" = "--setup-only" ]; then
        # The self-test's runs: the whole set-up, then the end it names.
        bash "$harness/ci-setup.sh" "$writer" "$src"
        case ${2:-pass} in
            pass) exit 0 ;;
            root-checks) bash "$harness/root-hostile-checks.sh" "$src"; exit $? ;;
            fail) exit 1 ;;
            interrupt) kill -INT $$; sleep 10; exit 3 ;;
        esac
    fi

    "$src/tools/install-deps.sh" --tests
    ensure_locales
    # What an earlier run that could not clean up left behind goes first.
    bash "$harness/ci-teardown.sh"
    before=$(bash "$harness/ci-footprint.sh")

    # A PPD writer of the run's own, reading root's configuration of the run.
    writer_build=$(mktemp -d /tmp/optidesk-writer.XXXXXX)
    cmake -S "$src/tools/ppdwriter" -B "$writer_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DOPTIDESK_WRITER_CONFIG="$ci_root/ppdwriter.conf" >/dev/null
    cmake --build "$writer_build" >/dev/null
    writer=$writer_build/velPPDWrite_H
    OPTIDESK_CI_WRITER=$writer bash "$harness/ci-selftest.sh" "$src/tools/run-tests.sh"

    bash "$harness/ci-setup.sh" "$writer" "$src"
    # The Debian package: built, checked, installed, run and removed.
    bash "$harness/package-test.sh" "$src"
    work=$(mktemp -d /tmp/optidesk-ci.XXXXXX)
    cp -a "$src/." "$work/src"
    rm -rf "$work/src/build"
    chown -R "$ci_account": "$work"
    chmod 755 "$work"
    status=0
    runuser -u "$ci_account" -- env -i PATH="$PATH" HOME="$(getent passwd "$ci_account" | cut -d: -f6)" \
        USER="$ci_account" LANG=C.UTF-8 CI="${CI:-}" OPTIDESK_TEST_CONFIGS="${OPTIDESK_TEST_CONFIGS:-}" \
        OPTIDESK_CTEST_ARGS="${OPTIDESK_CTEST_ARGS:-}" \
        bash "$work/src/tools/run-tests.sh" --as-test-user || status=$?
    exit $status
fi

. "$harness/ci-env.sh"
jobs=$(nproc)
status=0
summary=
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Developers may narrow a run: OPTIDESK_TEST_CONFIGS=normal,
# OPTIDESK_CTEST_ARGS="-R tst_job".
for config in ${OPTIDESK_TEST_CONFIGS:-normal sanitize}; do
    build=$src/build/test-$config
    # Line tables are all a test's stack trace needs, and half the work of
    # full debug information; the sanitizers' own advice is -O1.
    sanitize=OFF
    flags="-O2 -g1 -DNDEBUG"
    if [ "$config" = sanitize ]; then
        sanitize=ON
        flags="-O1 -g1 -DNDEBUG"
    fi
    echo "=== $config build"
    start=$SECONDS
    cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
        -DOPTIDESK_SANITIZE=$sanitize \
        -DOPTIDESK_CUPS_SOCKET="$ci_root/cups/cups.sock" -DOPTIDESK_CI_ROOT="$ci_root" >/dev/null
    cmake --build "$build" -j "$jobs"
    built=$((SECONDS - start))
    echo "=== $config tests"
    start=$SECONDS
    (cd "$build" && ctest --output-on-failure -j "$jobs" ${OPTIDESK_CTEST_ARGS:-}) 2>&1 | tee "$logs/$config" || status=1
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    tested=$((SECONDS - start))
    # The five slowest tests, so that a slow test is seen when it comes.
    slowest=$(sed -n 's/^ *[0-9]*\/[0-9]* *Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$logs/$config" \
        | sort -rn | head -n 5 | awk '{ printf "    %8.1f s  %s\n", $1, $2 }')
    summary+="$config: build ${built} s, tests ${tested} s; slowest tests:"$'\n'"$slowest"$'\n'
done
echo "=== times"
printf '%s' "$summary"
exit $status
