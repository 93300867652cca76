# velk-show attached to a full-scale lab that velk-lab published: doInit on the
# chunk, then the TPID listing of the lab's 65,536 registrations.
source "$(dirname "$0")/common.bash"
: "${VELK_BUILD_DIR:?}"
lab="$VELK_BUILD_DIR/bench/lab/velk-lab"
name="velk-e2e-lab-$$-$RANDOM"
trap '"$lab" unpublish --name "$name" >/dev/null 2>&1; rm -rf "$work"' EXIT

"$lab" publish --name "$name" --size full --state "$work/state.json" >"$work/out" 2>"$work/err" ||
  { cat "$work/err" >&2; fail "velk-lab publish failed"; }
grep -qF "published the full lab as $name" "$work/out" || fail "velk-lab: $(cat "$work/out")"

run 0 --chunk "$name" --state "$work/state.json" doInit
[[ $(cat "$work/out") == true ]] || fail "doInit on the lab's chunk: $(cat "$work/out")"

# Text: the header, then one row per TPID in ascending index.
run 0 --chunk "$name" --state "$work/state.json" showTpid
[[ $(head -3 "$work/out") == $'Registered TPIDs:\nIndex Value\n----- ------' ]] || fail "text header"
rows=$(($(wc -l <"$work/out") - 3))
[[ $rows == 65536 ]] || fail "text: $rows rows, expected 65536"
tail -n +4 "$work/out" | awk 'length($0) != 12 || $1 < last { exit 1 } { last = $1 }' ||
  fail "text rows not 12 wide in ascending index"
# TPID 0x8100 is registered under the lab's scattered index of its value.
index=$(( ((0x8100 * 2654435761) & 0xffffffff) >> 13 & 0xff ))
grep -qx "$(printf '%5u 0x8100' "$index")" "$work/out" || fail "no row for 0x8100 at index $index"

# JSON: one line, every registration an object.
run 0 --chunk "$name" --state "$work/state.json" --format json showTpid
[[ $(wc -l <"$work/out") == 1 ]] || fail "json: more than one line"
[[ $(head -c 10 "$work/out") == '{"tpids":[' ]] && tail -c 3 "$work/out" | cmp -s - <(printf ']}\n') ||
  fail "json: not the tpids document"
objects=$(grep -o '{"index":[0-9]*,"value":[0-9]*}' "$work/out" | wc -l)
[[ $objects == 65536 ]] || fail "json: $objects objects, expected 65536"
grep -qF "{\"index\":$index,\"value\":33024}" "$work/out" || fail "json: no object for 0x8100"
