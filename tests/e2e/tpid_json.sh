# The TPID listing as JSON: one compact document ending in a newline, in index order.
source "$(dirname "$0")/common.bash"
run 0 --state "$examples/jericho-lab.json" --format json showTpid
python3 - "$work/out" <<'PY' || fail "JSON listing is wrong"
import json, sys
text = open(sys.argv[1]).read()
assert text.endswith("}\n") and text.count("\n") == 1, repr(text)
doc = json.loads(text)
want = {"tpids": [{"index": 0, "value": 0x8100}, {"index": 1, "value": 0x9100},
                  {"index": 2, "value": 0x88a8}]}
assert doc == want, doc
PY
# The option may also follow the operation.
run 0 --state "$examples/jericho2-lab.json" showTpid --format json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert [t["index"] for t in d["tpids"]] == [1,2,3], d' "$work/out" \
  || fail "Jericho2 JSON listing is wrong"
