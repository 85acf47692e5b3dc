#!/usr/bin/env bash
# Formats the tracked C++ files with the repository's .clang-format, in place.
#     scripts/format.sh            format every tracked .h, .cpp and .inl file
#     scripts/format.sh --check    only list the files that would change; exit 1 if there is any
# The layout was measured with Debian 12's clang-format 14; another version may place a few lines differently.
# CLANG_FORMAT names another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=format
case "${1:-}" in
    "") ;;
    --check) mode=check ;;
    *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

formatter="${CLANG_FORMAT:-}"
if [ -z "$formatter" ]; then
    for candidate in clang-format-14 clang-format; do
        if command -v "$candidate" >/dev/null; then
            formatter="$candidate"
            break
        fi
    done
fi
if [ -z "$formatter" ]; then
    echo "format: no clang-format found (Debian: apt install clang-format)" >&2
    exit 2
fi

mapfile -d '' files < <(git ls-files -z -- '*.h' '*.cpp' '*.inl')
jobs="$(nproc)"

if [ "$mode" = format ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n 16 "$formatter" -i --style=file
    exit 0
fi

# One line per file whose formatted text differs from what is checked out.
differing="$(printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n 1 sh -c \
    '"$0" --style=file "$1" | cmp -s - "$1" || printf "%s\n" "$1"' "$formatter" | sort)"
if [ -n "$differing" ]; then
    printf '%s\n' "$differing"
    exit 1
fi
