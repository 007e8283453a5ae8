#!/usr/bin/env bash
# Checks every tracked C++ file against the root .clang-format: lists each file whose formatted text
# differs from what is committed and fails if there is any. Changes nothing; to fix a listed file,
# run `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."

CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
command -v "$CLANG_FORMAT" >/dev/null || { echo "format check: $CLANG_FORMAT not found" >&2; exit 2; }

# clang-format reads the style from the .clang-format above each file; --dry-run names every
# line it would change as "FILE:LINE:COL: error: ...", which is cut down to one line per file.
report=$(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.inl' |
  xargs -0 -P "$(nproc)" -n 40 "$CLANG_FORMAT" --style=file --dry-run 2>&1) ||
  { printf '%s\n' "$report" >&2; echo "format check: clang-format failed" >&2; exit 2; }
differing=$(printf '%s\n' "$report" |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(error\|warning\): code should be clang-formatted.*$/\1/p' | sort -u)

if [ -n "$differing" ]; then
  count=$(printf '%s\n' "$differing" | wc -l)
  echo "format check: $count file(s) differ from .clang-format (fix with clang-format -i):"
  printf '  %s\n' $differing
  exit 1
fi
echo "format check: all tracked C++ files match .clang-format"
