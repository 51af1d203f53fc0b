#!/usr/bin/env bash
# Fuzzes the evaluator for SECONDS: builds the libFuzzer target with clang, ASan and UBSan and
# the release-build replay in build-fuzz, seeds the fuzzing from the case tables, and exits
# non-zero on any crash, sanitizer report, leak or hang, or on an input that takes over 100 ms in
# the release build. Findings are left in build-fuzz/findings and build-fuzz/slow. Further
# arguments go to libFuzzer.
#   fuzz/run.sh SECONDS [libFuzzer options...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 SECONDS [libFuzzer options...]" >&2; exit 2; }
seconds=$1
shift
cd "$(dirname "$0")/.."
out=build-fuzz

cmake -S fuzz -B "$out/sanitized" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out/sanitized"
# The release build uses the compiler of the program itself.
cmake -S fuzz -B "$out/release" -G Ninja -DEVALUATOR_REPLAY=ON >/dev/null
cmake --build "$out/release"

rm -rf "$out/seeds" "$out/slow"
fuzz/make_seeds.sh "$out/seeds"
mkdir -p "$out/corpus" "$out/findings" "$out/slow"

# New inputs go to the first directory; the seeds stay as made. Inputs slower than 100 ms under
# the sanitizers are kept for the replay; -timeout catches an evaluation that never returns, far
# beyond the slowest the sanitizers make of a 100 ms one.
status=0
EVALUATOR_SLOW_INPUTS="$out/slow" UBSAN_OPTIONS=print_stacktrace=1 \
    "$out/sanitized/evaluator_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -detect_leaks=1 -max_len=4096 -print_final_stats=1 -artifact_prefix="$out/findings/" "$@" \
    "$out/corpus" "$out/seeds" || status=$?

for input in "$out"/slow/*; do
    [ -e "$input" ] || break
    "$out/release/evaluator_replay" "$input" || { echo "$input is slow in the release build"; status=1; }
done
exit "$status"
