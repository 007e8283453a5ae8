#!/bin/sh
# Records what the game plays and shows, so that a change meant to leave play alone (a data move, a
# refactor) can be proved to: the trace of a 12-stage bot run, and every snapshot line the
# end-to-end tests read (each run's snapshot lines, in the tests' own order, under a header naming
# the run's arguments with its scratch paths left out).
#
#   scripts/reference-traces.sh OUT      record into the folder OUT (build/default must be built)
#   diff -r BEFORE AFTER                 the proof: no output when nothing changed
set -eu
out=${1:?usage: scripts/reference-traces.sh OUT}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/default}
mkdir -p "$out"
out=$(cd "$out" && pwd)

"$build/tiletube" --headless --autoplay --stages 12 --seed 7 --prefs :memory: \
    --trace "$out/bot12.jsonl" >/dev/null 2>&1

# The e2e tests run the executable they were built with; stand a recorder in its place for the
# length of one sequential run of the suite, and put the real one back whatever happens.
exe=$build/tiletube
mv "$exe" "$exe.recorded"
trap 'mv "$exe.recorded" "$exe"' EXIT INT TERM
cat >"$exe" <<EOF
#!/bin/sh
trace=""; input=""; key=""; prev=""
for a in "\$@"; do
    case "\$prev" in
        --trace) trace=\$a ;;
        --input) input=\$a; key="\$key --input=\$(sha1sum <"\$a" | cut -c1-12)" ;;
        *) case "\$a" in /*) ;; *) key="\$key \$a" ;; esac ;;
    esac
    prev=\$a
done
"$exe.recorded" "\$@"
rc=\$?
if [ -n "\$trace" ] && [ -f "\$trace" ] && grep -q '"e":"snapshot"' "\$trace"; then
    { echo "# run:\$key"; grep '"e":"snapshot"' "\$trace"; } >>"$out/snapshots.jsonl"
fi
exit \$rc
EOF
chmod +x "$exe"
rm -f "$out/snapshots.jsonl"
"$build/tests/tiletube_e2e_tests" --gtest_brief=1 >"$out/e2e.log" 2>&1 || {
    echo "the e2e suite failed; see $out/e2e.log" >&2
    exit 1
}
echo "bot trace: $(wc -l <"$out/bot12.jsonl") lines, $(grep -c '"e":"stageFinished"' "$out/bot12.jsonl") finishes"
echo "snapshots: $(grep -c '"e":"snapshot"' "$out/snapshots.jsonl") lines from $(grep -c '^# run:' "$out/snapshots.jsonl") runs"
sha256sum "$out/bot12.jsonl" "$out/snapshots.jsonl" | sed "s#$out/##"
