#!/usr/bin/env bash
# Runs the random player for a while and fails on a crash, a non-zero exit, any error line (the player's own
# error line when objects or heap grow is one of them) or any warning line not listed in
# scripts/soak-expected-warnings.txt.
# Usage: scripts/soak.sh BUILD_DIR SECONDS [SEED]
set -euo pipefail

build=${1:?build folder}
seconds=${2:?seconds of the game clock}
seed=${3:-${SOAK_SEED:-1}}
data=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$data" "$log"' EXIT

echo "soak: ${seconds} s with seed ${seed} in ${build}"
status=0
"$build/superhero" --soak "$seconds" --seed "$seed" --data-dir "$data" >"$log" 2>&1 || status=$?
grep -E '^Soak: minute' "$log" | tail -n 3 || true
tail -n 1 "$log"
if [ "$status" -ne 0 ]; then
    echo "soak: the game exited with $status"
    tail -n 40 "$log"
    exit 1
fi
patterns=$(mktemp)
trap 'rm -rf "$data" "$log" "$patterns"' EXIT
grep -vE '^(#|$)' "$(dirname "$0")/soak-expected-warnings.txt" >"$patterns" || true
unexpected=$(grep -E '^(warning|error): |ERROR: |runtime error:' "$log" | grep -vE -f "$patterns" || true)
if [ -n "$unexpected" ]; then
    printf '%s\n' "$unexpected" | head -n 20
    echo "soak: unexpected warning or error lines above"
    exit 1
fi
warnings=$(grep -cE '^warning: ' "$log" || true)
summary_pattern=' ([0-9]+) warnings, 0 errors$'
if ! [[ "$(tail -n 1 "$log")" =~ $summary_pattern ]] || [ "${BASH_REMATCH[1]}" -ne "$warnings" ]; then
    echo "soak: the run did not end with 0 errors and only the expected warnings"
    exit 1
fi
[ "$warnings" -eq 0 ] || echo "soak: $warnings expected warning line(s)"
echo "soak: passed"
