# What the command line alone gets wrong is exit 2 with a message, before anything
# is loaded, published or shown: an empty value is never taken for "not given".
source "$(dirname "$0")/common.bash"

check() {  # <message part> <velk-show arguments>...
  local message=$1; shift
  "$VELK_SHOW" "$@" >"$work/out" 2>"$work/err" &
  local pid=$!
  wait $pid
  local rc=$?
  [[ $rc == 2 ]] || { cat "$work/out" "$work/err" >&2; fail "velk-show $*: exit $rc, expected 2"; }
  expect_err "$message"
  [[ ! -s "$work/out" ]] || fail "velk-show $*: printed $(head -c 200 "$work/out")"
  ! ls /dev/shm/velk-show-"$pid"-* >/dev/null 2>&1 || fail "velk-show $*: published a chunk"
}

unset NO_SUCH_CHUNK
check 'bad value "" for --chunk' --chunk "${NO_SUCH_CHUNK:-}" showTpid
check 'bad value "" for --chunk' --chunk= showTpid
check 'bad value "x y" for --chunk' --chunk 'x y' showTpid
check 'bad value "" for --state' --state '' showTpid
check 'bad value "" for --plugin' --plugin '' --list
check '--list takes no operation or arguments' --list showTpid
check '--list takes no operation or arguments' showTpid --list
check '--list takes no operation or arguments' --list showTpid extra
