# The TPID listing as JSON: one compact document ending in a newline, in index order.
source "$(dirname "$0")/common.bash"

# check_json <golden>: $work/out is one compact line equal to the golden.
check_json() {
  python3 - "$work/out" "$1" <<'PY'
import json, sys
text = open(sys.argv[1]).read()
assert text.endswith("}\n") and text.count("\n") == 1, repr(text)
doc = json.loads(text)
want = json.load(open(sys.argv[2]))
assert doc == want, doc
PY
}

run 0 --state "$examples/jericho-lab.json" --format json showTpid
check_json "$golden/jericho-lab/tpid.json" || fail "JSON listing is wrong"
# The option may also follow the operation.
run 0 --state "$examples/jericho2-lab.json" showTpid --format json
check_json "$golden/jericho2-lab/tpid.json" || fail "Jericho2 JSON listing is wrong"
