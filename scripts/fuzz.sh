#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while on a copy of its seed corpus
# (tests/fuzz/corpus/<name>/), all at once. Fails on any crash, sanitizer report or broken promise; the input
# that broke it is kept in the build folder under fuzz-findings/ and printed in base64.
# Usage: scripts/fuzz.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${2:-build-fuzz}
cxx=${FUZZ_CXX:-clang++-16}

# -O1 with line tables: quick to build, fast enough to fuzz, and reports still name file and line.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
    -DCMAKE_CXX_COMPILER="$cxx" -DSUPERHERO_FUZZ=ON -DSUPERHERO_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzzers

findings="$build/fuzz-findings"
rm -rf "$findings"
mkdir -p "$findings"
export ASAN_OPTIONS=${FUZZ_ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

pids=()
names=()
for seeds in tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    work="$findings/$name-corpus"
    mkdir -p "$work"
    "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
        -artifact_prefix="$findings/$name-" "$work" "$seeds" >"$findings/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz: $name: $(grep -E '^#[0-9]+.*DONE' "$findings/$name.log" | tail -n 1 || echo done)"
    else
        failed=1
        echo "fuzz: $name FAILED"
        grep -E 'ERROR|fuzz: |runtime error|SUMMARY|#[0-9]+ 0x' "$findings/$name.log" | head -n 40 || true
        for artifact in "$findings/$name"-crash-* "$findings/$name"-leak-* "$findings/$name"-timeout-* \
            "$findings/$name"-oom-*; do
            [ -f "$artifact" ] || continue
            echo "fuzz: input $artifact ($(stat -c %s "$artifact") bytes), base64:"
            head -c 4096 "$artifact" | base64
        done
    fi
done
exit "$failed"
