#!/bin/bash
# Fuzzes the PPD loader with libFuzzer for a bounded time:
#
#   tools/fuzz-ppdloader.sh [seconds]        (default 60)
#
# Builds the fuzz target with clang (ASan + UBSan) in its own build
# directory (build/fuzz, or $OPTIDESK_FUZZ_BUILD), seeds the corpus with the
# fixture PPDs and keeps the corpus between runs. Every input that crashes,
# leaks or hangs is saved as PPD text in tests/fixtures/fuzz/, where
# tst_ppdfuzzregress loads it in every test run. Exits non-zero when the
# fuzzer found something.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${OPTIDESK_FUZZ_BUILD:-$src/build/fuzz}
fixtures=$src/tests/fixtures/fuzz

if ! command -v clang++ >/dev/null; then
    echo "clang++ is needed (Debian/Ubuntu: apt-get install clang)" >&2
    exit 2
fi

CC=clang CXX=clang++ cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOPTIDESK_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_ppdloader -j "$(nproc)"
fuzzer=$build/tests/model/fuzz_ppdloader

corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
rm -rf "$artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$src"/tests/fixtures/*.ppd "$corpus"/
if compgen -G "$fixtures/*.ppd" >/dev/null; then
    cp "$fixtures"/*.ppd "$corpus"/
fi

# libcups 2.4 leaks while parsing some malformed files (a repeated
# *NickName, for one); those leaks are not ours to fix.
suppressions=$build/fuzz-lsan.supp
{ cat "$src/tests/lsan.supp"; echo "leak:_ppdOpen"; } >"$suppressions"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
"$fuzzer" -max_total_time="$seconds" -timeout=20 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" || status=$?

found=0
for input in "$artifacts"/*; do
    [ -f "$input" ] || continue
    found=1
    name=$(basename "$input")
    mkdir -p "$fixtures"
    # Replaying the input with OPTIDESK_FUZZ_WRITE_PPD set writes its PPD
    # text before the load that fails again.
    OPTIDESK_FUZZ_WRITE_PPD="$fixtures/$name.ppd" "$fuzzer" -runs=1 "$input" >/dev/null 2>&1 || true
    [ -f "$fixtures/$name.ppd" ] || cp "$input" "$fixtures/$name.ppd"
    echo "saved $fixtures/$name.ppd"
done

if [ "$found" = 1 ] || [ "$status" != 0 ]; then
    echo "the fuzzer found problems (exit status $status); see above" >&2
    exit 1
fi
echo "no problems found in $seconds s"
