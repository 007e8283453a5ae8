#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy on the C++ a change touches: every source changed since
# the merge base with main (committed or not), and for a changed header its own source or, without
# one, the sources that include it; on main itself, what its last commit touched.
#   scripts/tidy.sh          the change          scripts/tidy.sh --all    the whole tree (slow)
# Fails, listing the findings, when there is any. Reads build/default's compile commands
# (configured here when missing; nothing is built). TIDY_JOBS: clang-tidy processes (default: cores).
set -euo pipefail
cd "$(dirname "$0")/.."
db=build/default
[ -f "$db/compile_commands.json" ] || cmake --preset default >/dev/null
known=$(python3 -c 'import json, os, sys
for entry in json.load(open(sys.argv[1])):
    print(os.path.relpath(entry["file"]))' "$db/compile_commands.json" | sort -u)

if [ "${1:-}" = "--all" ]; then
  files=$known
else
  base=$(git merge-base HEAD main 2>/dev/null || true)
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse -q --verify HEAD~1 || true)
  fi
  [ -n "$base" ] || { echo "tidy: no earlier commit to compare with"; exit 0; }
  files=$(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h' | while read -r f; do
    case "$f" in
      *.cpp) echo "$f" ;;
      *.h)
        if [ -f "${f%.h}.cpp" ]; then echo "${f%.h}.cpp"
        else git grep -l -F "#include \"$f\"" -- '*.cpp' | head -n 3; fi ;;
    esac
  done | sort -u | comm -12 - <(printf '%s\n' "$known"))
fi
if [ -z "$files" ]; then
  echo "tidy: no C++ source to check"
  exit 0
fi
count=$(printf '%s\n' "$files" | wc -l)
echo "tidy: $count sources"
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
printf '%s\n' "$files" | xargs -P "${TIDY_JOBS:-$(nproc)}" -n 4 clang-tidy -p "$db" --quiet >"$report" 2>/dev/null || status=$?
if [ "$status" -ne 0 ]; then
  grep -E '(warning|error): ' "$report" | sort -u >&2 || true
  echo "tidy: findings above (checks: .clang-tidy)" >&2
  exit 1
fi
echo "tidy: clean"
