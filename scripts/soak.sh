#!/usr/bin/env bash
# Runs the random player for a while and fails on a crash, a non-zero exit, or any warning or error line
# (the player's own error line when objects or heap grow is one of them).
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
if grep -nE '^(warning|error): |ERROR: |runtime error:' "$log" | head -n 20 | grep .; then
    echo "soak: warning or error lines above"
    exit 1
fi
if ! tail -n 1 "$log" | grep -q ' 0 warnings, 0 errors$'; then
    echo "soak: the run did not end with 0 warnings, 0 errors"
    exit 1
fi
echo "soak: passed"
