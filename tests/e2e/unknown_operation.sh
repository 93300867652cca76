# An unknown operation name suggests the closest names and exits 2 before anything runs.
source "$(dirname "$0")/common.bash"
run 2 showTpids
expect_err 'unknown operation "showTpids"; did you mean showTpid?'
run 2 --state "$work/never-read.json" tpid
expect_err 'did you mean showTpid'
run 2 frobnicate
expect_err 'unknown operation "frobnicate"'
expect_err 'velk-show --list'
run 2
expect_err 'no operation given'
