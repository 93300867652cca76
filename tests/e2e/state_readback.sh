# velk-show's "state" operation: a state file laid out by the writers reads back
# through the readers, one compact document, the SID table through the readers'
# corruption rules (readback/lab.json has an entry inconsistent by value and one
# by link at a step; the variants below move the link to the walk's start).
source "$(dirname "$0")/common.bash"
lab="$(dirname "$0")/readback"

# same_json <expected file>: $work/out is one compact line, parsed equal to it.
same_json() {
  python3 - "$work/out" "$1" <<'PY'
import json, sys
text = open(sys.argv[1]).read()
assert text.endswith("}\n") and text.count("\n") == 1, repr(text[:200])
got, want = json.loads(text), json.load(open(sys.argv[2]))
if got != want:
    print(json.dumps(got, indent=1, sort_keys=True), file=sys.stderr)
    sys.exit(1)
PY
}

run 0 --state "$lab/lab.json" state
same_json "$lab/state.json" || fail "the small lab reads back wrong"

# The link mark on the first entry: the walk sees an empty table, after one report.
python3 - "$lab/lab.json" "$work/start.json" <<'PY'
import json, sys
lab = json.load(open(sys.argv[1]))
table = lab["srv6EndpointConfig"]["sidTable"]
for e in table: e.pop("corrupt", None)
table[0]["corrupt"] = "link"
json.dump(lab, open(sys.argv[2], "w"))
PY
run 0 --state "$work/start.json" state
python3 - "$work/out" <<'PY' || fail "a walk corrupt at its start is not empty"
import json, sys
sids = json.load(open(sys.argv[1]))["srv6EndpointConfig"]
assert sids["sidTable"] == [] and sids["corruptionReports"] == 1, sids
PY

# Both example labs read back whole: every object they give, and each in-LIF entry.
for name in jericho-lab jericho2-lab; do
  run 0 --state "$examples/$name.json" state
  python3 - "$examples/$name.json" "$work/out" <<'PY' || fail "$name does not read back whole"
import json, sys
lab, got = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
want = set(lab) - {"description", "shadows"} | ({"shadows"} if "aradLif" in lab.get("shadows", {}) else set())
assert set(got) == want, (sorted(got), sorted(want))
lifs = lab["shadows"].get("aradLif", {}).get("entries", [])
assert [(e["bank"], e["index"], e["type"]) for e in got.get("shadows", {}).get("aradLif", [])] == \
       [(e["bank"], e["index"], e["type"]) for e in lifs]
PY
done

# A VLAN id out of its type's range: exit 2, the path and the type's own message.
echo '{"bridgingConfig": {"vlanConfig": [{"vlanId": 4095}]}}' >"$work/vlan.json"
run 2 --state "$work/vlan.json" state
expect_err 'vlan.json: $.bridgingConfig.vlanConfig[0].vlanId: Bridging::VlanId::value < 1 or > 4094 not allowed'
[[ ! -s "$work/out" ]] || fail "printed a document for a bad state file"

run 2 --state "$lab/lab.json" state extra
expect_err "state takes no arguments"
