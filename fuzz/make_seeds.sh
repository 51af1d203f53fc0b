#!/usr/bin/env bash
# Writes the fuzzer's seed corpus into DIR: every case of the evaluator's case tables, its
# expression and previous result, once under each of the three angle units.
#   fuzz/make_seeds.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
out=$1
tables=("$(dirname "$0")"/../tests/evaluator/cases/*.tsv)
mkdir -p "$out"

count=0
for table in "${tables[@]}"; do
    name=$(basename "$table" .tsv)
    line_number=0
    while IFS= read -r line || [ -n "$line" ]; do
        line_number=$((line_number + 1))
        if [ -z "$line" ] || [ "${line:0:1}" = "#" ]; then
            continue
        fi
        # Split by hand: read would merge the TABs around an empty field.
        expression=${line%%$'\t'*}
        rest=${line#*$'\t'}
        previous=${rest%%$'\t'*}
        # The first byte picks the unit by its value modulo 3: '0' DEG, '1' RAD, '2' GRAD.
        for unit in 0 1 2; do
            printf '%s%s\t%s' "$unit" "$previous" "$expression" >"$out/$name-$line_number-$unit"
            count=$((count + 1))
        done
    done <"$table"
done
echo "$count seeds in $out"
