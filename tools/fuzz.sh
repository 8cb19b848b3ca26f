#!/bin/bash
# Fuzzes one of the parsers with libFuzzer for a bounded time:
#
#   tools/fuzz.sh ppdloader [seconds]     the PPD loader and its conflict marks
#   tools/fuzz.sh valuesfile [seconds]    the readers of the per-user values files
#
# (default 60 seconds). Builds the target with clang (ASan + UBSan) in its
# own build directory (build/fuzz, or $OPTIDESK_FUZZ_BUILD), seeds the
# corpus from the fixtures and keeps the corpus between runs. Every input
# that crashes, leaks or hangs is saved in the fixtures, where the replay
# tests (tst_ppdfuzzregress, tst_valuesfuzzregress) run it in every test
# run. Exits non-zero when the fuzzer found something.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: tools/fuzz.sh ppdloader|valuesfile [seconds]}
seconds=${2:-60}
build=${OPTIDESK_FUZZ_BUILD:-$src/build/fuzz}

case $target in
ppdloader)
    binary=tests/core/fuzz_ppdloader
    seeds=("$src"/tests/fixtures/*.ppd)
    saved=$src/tests/fixtures/fuzz
    suffix=.ppd
    max_len=65536
    ;;
valuesfile)
    binary=tests/core/fuzz_valuesfile
    seeds=("$src"/tests/fixtures/values/*)
    saved=$src/tests/fixtures/values
    suffix=
    max_len=1200000
    ;;
*)
    echo "unknown target $target (ppdloader or valuesfile)" >&2
    exit 2
    ;;
esac

if ! command -v clang++ >/dev/null; then
    echo "clang++ is needed (Debian/Ubuntu: apt-get install clang)" >&2
    exit 2
fi

CC=clang CXX=clang++ cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOPTIDESK_FUZZ=ON >/dev/null
cmake --build "$build" --target "$(basename "$binary")" -j "$(nproc)"
fuzzer=$build/$binary

corpus=$build/corpus-$target
artifacts=$build/artifacts-$target
rm -rf "$artifacts"
mkdir -p "$corpus" "$artifacts"
for seed in "${seeds[@]}"; do
    [ -f "$seed" ] && cp "$seed" "$corpus"/
done
if [ "$target" = ppdloader ] && compgen -G "$saved/*.ppd" >/dev/null; then
    cp "$saved"/*.ppd "$corpus"/
fi

# libcups 2.4 leaks while parsing some malformed files (a repeated
# *NickName, for one); those leaks are not ours to fix.
suppressions=$build/fuzz-lsan.supp
{ cat "$src/tests/lsan.supp"; echo "leak:_ppdOpen"; } >"$suppressions"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
"$fuzzer" -max_total_time="$seconds" -timeout=20 -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" || status=$?

found=0
for input in "$artifacts"/*; do
    [ -f "$input" ] || continue
    found=1
    name=$(basename "$input")$suffix
    mkdir -p "$saved"
    if [ "$target" = ppdloader ]; then
        # Replaying the input with OPTIDESK_FUZZ_WRITE_PPD set writes its
        # PPD text before the load that fails again.
        OPTIDESK_FUZZ_WRITE_PPD="$saved/$name" "$fuzzer" -runs=1 "$input" >/dev/null 2>&1 || true
    fi
    [ -f "$saved/$name" ] || cp "$input" "$saved/$name"
    echo "saved $saved/$name"
done

if [ "$found" = 1 ] || [ "$status" != 0 ]; then
    echo "the fuzzer found problems (exit status $status); see above" >&2
    exit 1
fi
echo "no problems found in $seconds s"
