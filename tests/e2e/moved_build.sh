# A copy of the build's host directory and plug-in elsewhere runs its bundled example:
# velk-show finds both beside itself, not in the tree it was built in.
source "$(dirname "$0")/common.bash"
: "${VELK_BUILD_DIR:?}"

moved="$work/moved"
mkdir -p "$moved"
cp -r "$VELK_BUILD_DIR/host" "$moved/host"
cp "$VELK_BUILD_DIR"/lib*.so "$moved/"
VELK_SHOW="$moved/host/velk-show"

run 0 showTpid
cmp "$work/out" "$golden/jericho-lab/tpid.txt" || fail "moved build: listing differs"

# Without the copies the defaults are missed where velk-show looks for them.
rm -r "$moved/host/examples"
run 2 showTpid
expect_err "state file $moved/host/examples/jericho-lab.json: \$: cannot be read"
rm "$moved/libVelkTunnel.so"
run 1 --list
expect_err "cannot load the plug-in $moved/libVelkTunnel.so"
