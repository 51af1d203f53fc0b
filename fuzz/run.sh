#!/usr/bin/env bash
# Builds the evaluator's fuzz target with clang into build-fuzz, seeds it from the case tables
# and fuzzes for SECONDS; exits non-zero on any crash, sanitizer report, leak, slow input or
# hang, leaving the input in build-fuzz/findings. Further arguments go to libFuzzer.
#   fuzz/run.sh SECONDS [libFuzzer options...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 SECONDS [libFuzzer options...]" >&2; exit 2; }
seconds=$1
shift
cd "$(dirname "$0")/.."
build=build-fuzz

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

rm -rf "$build/seeds"
fuzz/make_seeds.sh "$build/seeds"
mkdir -p "$build/corpus" "$build/findings"

# New inputs go to the first directory; the seeds stay as made. The target enforces the time
# limit per input; -timeout only catches an evaluation that never returns.
export UBSAN_OPTIONS=print_stacktrace=1
exec "$build/evaluator_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -detect_leaks=1 -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/findings/" "$@" \
    "$build/corpus" "$build/seeds"
