# doInit cannot succeed without the system and MDB status: velk-show says which the
# state file lacks, not that the chunk is missing.
source "$(dirname "$0")/common.bash"

status='"velkSystemStatus": {"fapType": 2, "faps": [{"id": 0}]}'
mdb='"mdbStatus": {"mdbSystemProfile": 0}'
cases=(
  # state file body | what the message says it lacks
  "{$mdb}|gives no velkSystemStatus ("
  "{$status}|gives no mdbStatus ("
  "{}|gives no velkSystemStatus and mdbStatus ("
)
for c in "${cases[@]}"; do
  echo "${c%%|*}" >"$work/lab.json"
  run 1 --state "$work/lab.json" showTpid
  expect_err "doInit failed: the state file $work/lab.json ${c#*|}"
  ! grep -qF 'missing, too small or not ready' "$work/err" || fail "${c%%|*}: blamed the chunk"
  [[ ! -s "$work/out" ]] || fail "${c%%|*}: printed $(cat "$work/out")"
done

# With both given, the set-up steps run after doInit and before the operation.
echo "{$status, $mdb}" >"$work/lab.json"
VELK_TRACE=VelkTunnelCli/7-8 run 0 --state "$work/lab.json" showTpid
grep -q 'populateGlemTables' "$work/err" || fail "populateGlemTables was not run"
[[ $(grep -n 'populateGlemTables\|showTpid' "$work/err" | head -1) == *populateGlemTables* ]] ||
  fail "populateGlemTables did not run before the operation"
