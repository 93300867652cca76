# A bad argument names the parameter and the expected form and exits 2 before any call.
source "$(dirname "$0")/common.bash"
run 2 --format yaml showTpid
expect_err '--format'
expect_err 'text'
[[ ! -s "$work/out" ]] || fail "printed output for a bad format"
run 2 showTpid 3
expect_err 'showTpid takes 0 arguments, 1 given'
expect_err 'usage: velk-show showTpid [--format text|json]'
run 2 --chunk '../etc' showTpid
expect_err 'bad value "../etc" for --chunk'
run 2 publish --state "$examples/jericho-lab.json" --name 'a/b'
expect_err 'bad value "a/b" for --name'
