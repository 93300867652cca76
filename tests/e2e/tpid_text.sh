# The TPID listing of both example labs as text, byte for byte.
source "$(dirname "$0")/common.bash"
for lab in jericho-lab jericho2-lab; do
  run 0 --state "$examples/$lab.json" showTpid
  cmp "$work/out" "$golden/$lab/tpid.txt" || fail "$lab: text listing differs from the golden"
  [[ ! -s "$work/err" ]] || fail "$lab: unexpected stderr: $(cat "$work/err")"
done
# Without --state the bundled Jericho lab is shown.
run 0 --format text showTpid
cmp "$work/out" "$golden/jericho-lab/tpid.txt" || fail "default state: listing differs"
