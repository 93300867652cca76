# A forwarding VLAN above 4095 behind a pseudowire row: the range message on
# standard error, exit 1, nothing on standard output (no partial text).
source "$(dirname "$0")/common.bash"
python3 - "$examples/jericho-lab.json" "$work/lab.json" <<'PY'
import json, sys
lab = json.load(open(sys.argv[1]))
for e in lab["serviceIntfFwdInfo"]["fwdInfo"]:
    e["vlanId"] = 4096
json.dump(lab, open(sys.argv[2], "w"))
PY
for op in pwxDecap pwxLocal; do
  run 1 --state "$work/lab.json" "$op" ''
  expect_err "$op: Bridging::VlanIdOrAnyOrNone::value > 4095 not allowed"
  [[ ! -s "$work/out" ]] || fail "$op printed text: $(cat "$work/out")"
done
