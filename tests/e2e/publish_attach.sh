# The agent's part in one process, the command line's in another: publish, attach, unpublish.
source "$(dirname "$0")/common.bash"
name="velk-e2e-$$-$RANDOM"
trap '"$VELK_SHOW" unpublish --name "$name" >/dev/null 2>&1; rm -rf "$work"' EXIT

run 0 publish --state "$examples/jericho2-lab.json" --name "$name"
expect_out() { grep -qF -- "$1" "$work/out" || fail "stdout lacks: $1"; }
expect_out "published shadow chunk $name"
[[ -e /dev/shm/$name ]] || fail "no shared-memory object /dev/shm/$name"

# A second publish of the same name is refused and leaves the first in place.
run 1 publish --state "$examples/jericho-lab.json" --name "$name"
expect_err "cannot publish the shadow chunk \"$name\""

run 0 --chunk "$name" --state "$examples/jericho2-lab.json" showTpid
cmp "$work/out" "$golden/jericho2-lab/tpid.txt" || fail "attached listing differs"
[[ -e /dev/shm/$name ]] || fail "attaching removed the agent's chunk"

run 0 unpublish --name "$name"
[[ ! -e /dev/shm/$name ]] || fail "unpublish left /dev/shm/$name"

# Without the chunk doInit fails: a message and exit 1.
run 1 --chunk "$name" --state "$examples/jericho2-lab.json" showTpid
expect_err "doInit failed: the shadow chunk \"$name\" is missing, too small or not ready"
run 1 unpublish --name "$name"
expect_err "no shadow chunk \"$name\" to remove"
