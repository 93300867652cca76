# --list shows the loaded plug-in's operations with their parameters; --help works everywhere.
source "$(dirname "$0")/common.bash"
run 0 --list
grep -qxF 'showTpid [--format text|json]' "$work/out" || fail "showTpid not listed with its format"
grep -qx 'doInit' "$work/out" || fail "doInit not listed"
grep -qF 'prints text or JSON on the output' "$work/out" || fail "result kind not shown"
for cmd in "" publish unpublish; do
  run 0 $cmd --help
  grep -qi usage "$work/out" || fail "velk-show $cmd --help shows no usage"
done
# A plug-in that cannot be loaded is an error of the command, not of its line.
run 1 --plugin "$work/none.so" --list
expect_err "cannot load the plug-in"
