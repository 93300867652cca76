# A state file that cannot be read or is wrong: one message with the JSON path and the
# reason, exit 2, and no chunk left published.
source "$(dirname "$0")/common.bash"

check() {  # <file> <message part>...
  local file=$1; shift
  "$VELK_SHOW" --state "$file" showTpid >"$work/out" 2>"$work/err" &
  local pid=$!
  wait $pid
  local rc=$?
  [[ $rc == 2 ]] || { cat "$work/err" >&2; fail "$file: exit $rc, expected 2"; }
  [[ ! -s "$work/out" ]] || fail "$file: printed $(cat "$work/out")"
  [[ $(wc -l <"$work/err") == 1 ]] || { cat "$work/err" >&2; fail "$file: expected one message"; }
  for part in "$@"; do expect_err "$part"; done
  ! ls /dev/shm/velk-show-"$pid"-* >/dev/null 2>&1 || fail "$file: chunk left published"
}

printf '{"velkSystemStatus": {"fapType": 2,}' >"$work/syntax.json"
check "$work/syntax.json" "syntax.json: \$: not valid JSON"

cat >"$work/index.json" <<'J'
{"globalTpidProfileConfig": {"tpidInfo": [{"tpid": "0x8100", "index": 1},
                                          {"tpid": "0x88a8", "index": 256}]}}
J
check "$work/index.json" '$.globalTpidProfileConfig.tpidInfo[1].index: expected a number from 0 to 255'

echo '{"velkSystemStatus": {"faps": [{"id": "Jericho0"}]}}' >"$work/fapid.json"
check "$work/fapid.json" '$.velkSystemStatus.faps[0].id: expected a number'

echo '{"velkSystemStatuss": {}}' >"$work/key.json"
check "$work/key.json" '$.velkSystemStatuss: unknown key; expected one of:' velkSystemStatus

echo '{"shadows": {"tables": [{"name": "tpid", "entrySize": 2, "entriesPerFap": 1,
  "faps": [{"fap": 0, "entries": [{"index": 0, "bytes": ["0x8100"]}]}]}]}}' >"$work/bytes.json"
check "$work/bytes.json" '$.shadows.tables[0].faps[0].entries[0].bytes: 4 bytes do not fit an entry of 2'

check "$work/missing.json" "missing.json: \$: cannot be read"
check "$work" ": \$: is a directory"
