#!/bin/bash
# Runs bench_queuetable against a private cupsd with 10 of the maker's
# queues and 20 foreign ones. Usage: run-queuetable.sh BUILD_DIR [repetitions]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build directory}" && pwd)
reps=${2:-15}
work=$(mktemp -d /tmp/optidesk-bench.XXXXXX)
socket=$work/cups.sock
trap '"$here/../tests/harness/cupsd-stop.sh" "$work/state" "$socket"; rm -rf "$work"' EXIT
mkdir -p "$work/ppds"
fixtures=$here/../tests/fixtures
for i in $(seq -w 1 10); do
    case $((10#$i % 3)) in
        0) src=velmora-c4500 ;; 1) src=velmora-m2000 ;; *) src=velmora-vp900 ;;
    esac
    cp "$fixtures/$src.ppd" "$work/ppds/maker-$i.ppd"
done
for i in $(seq -w 1 20); do
    cp "$fixtures/foreign-office.ppd" "$work/ppds/foreign-$i.ppd"
done
"$here/../tests/harness/cupsd-start.sh" "$work/state" "$socket" "$work/ppds"
CUPS_SERVER=$socket "$build/bench/bench_queuetable" "$reps"
