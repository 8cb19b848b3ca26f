#!/bin/bash
# Longer seeded walks over the window than the test command runs:
#   tools/monkey.sh BUILD_DIR [STEPS] [SEED] [LANGUAGE]
# BUILD_DIR is a configured build (as the test command makes it, run by the
# unprivileged test account); the walk gets a private cupsd of its own.
# A finding is shrunk and written to monkey-found.golden in the current
# folder; move its cases into tests/fixtures/golden/monkey.golden.
set -euo pipefail
build=$(cd "$1" && pwd)
steps=${2:-2000}
seed=${3:-$RANDOM}
lang=${4:-C}
src=$(cd "$(dirname "$0")/.." && pwd)
state=$(mktemp -d /tmp/optidesk-monkey.XXXXXX)
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/home"
echo "walking $steps steps per queue, seed $seed, language $lang"
QTEST_FUNCTION_TIMEOUT=86400000 HOME=$state/home LC_ALL=$lang.UTF-8 LANG=$lang.UTF-8 QT_QPA_PLATFORM=offscreen \
    OPTIDESK_MONKEY_STEPS=$steps OPTIDESK_MONKEY_SEED=$seed OPTIDESK_MONKEY_OUT=$PWD \
    "$src/tests/harness/with-cupsd.sh" "$state/cups" "$src/tests/fixtures" \
    "$build/tests/app/tst_monkey" -maxwarnings 0 walks
