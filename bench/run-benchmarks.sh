#!/bin/bash
# Runs the benchmarks that need CUPS against a private cupsd with 10 of the
# maker's queues and 20 foreign ones, as the account that runs it (the
# panel refuses root), then the ones that do not. Each prints its figures
# and its ratio against the floor it measures in the same run.
# Usage: run-benchmarks.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build directory}" && pwd)
work=$(mktemp -d /tmp/optidesk-bench.XXXXXX)
socket=$work/cups.sock
trap '"$here/../tests/harness/cupsd-stop.sh" "$work/state" "$socket" >/dev/null 2>&1; rm -rf "$work"' EXIT
mkdir -p "$work/ppds" "$work/home"
fixtures=$here/../tests/fixtures
cp "$fixtures/velmora-c4500.ppd" "$fixtures/velmora-m2000.ppd" "$work/ppds/"
for i in $(seq -w 1 8); do
    case $((10#$i % 3)) in
        0) src=velmora-c4500 ;; 1) src=velmora-m2000 ;; *) src=velmora-vp900 ;;
    esac
    cp "$fixtures/$src.ppd" "$work/ppds/maker-$i.ppd"
done
for i in $(seq -w 1 20); do
    cp "$fixtures/foreign-office.ppd" "$work/ppds/foreign-$i.ppd"
done
LC_ALL=C "$here/../tests/harness/cupsd-start.sh" "$work/state" "$socket" "$work/ppds" >/dev/null
export CUPS_SERVER=$socket HOME=$work/home QT_QPA_PLATFORM=offscreen
# On a sanitizer build: what system libraries keep for the life of the
# process is not a leak of ours (the test suite's list).
export LSAN_OPTIONS=suppressions=$here/../tests/lsan.supp:print_suppressions=0
clicks() {
    "$build/bench/bench_click" "$1" "$work/state/log/access_log"
    # Not on a sanitizer build: valgrind cannot run those.
    if command -v valgrind >/dev/null && ! ldd "$build/bench/bench_click" | grep -q libasan; then
        # Instructions of the clicks alone (the program switches callgrind's
        # instrumentation on around them), where perf cannot count them.
        local count=20
        valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/click.out" \
            "$build/bench/bench_click" "$1" "$work/state/log/access_log" $count >/dev/null 2>&1
        awk -v clicks=$count '/^(summary|totals):/ { total = $2 } END {
            printf "instructions per click (callgrind): %.1f M (goal: 20 M)\n", total / clicks / 1e6 }' "$work/click.out"
    fi
}
echo "== P2: one click"
clicks velmora-c4500
echo "== P4: Apply"
"$build/bench/bench_apply" velmora-c4500
echo "== P6: start-up"
"$build/bench/bench_startup"
echo "== Memory: queue switches"
"$build/bench/bench_switches" velmora-c4500 velmora-m2000
echo "== P3: queue table"
"$build/bench/bench_queuetable" 15
echo "== P1: loader"
"$build/bench/bench_ppdloader"
echo "== P5: desktop clean-up"
"$build/bench/bench_desktopwalk" 5
# The large generated PPD as a queue of its own, added after the figures
# that count the queues.
"$build/bench/bench_ppdloader" --write "$work/large.ppd"
lpadmin -p velmora-large -E -v socket://127.0.0.1:9 -P "$work/large.ppd"
echo "== P2: one click, large PPD"
clicks velmora-large
echo "== Memory: queue switches, large PPD"
"$build/bench/bench_switches" velmora-large velmora-m2000
