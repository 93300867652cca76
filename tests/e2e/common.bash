# Shared by the end-to-end scripts; sourced, so not a CTest test of its own.
set -uo pipefail
: "${VELK_SHOW:?}" "${VELK_SOURCE_DIR:?}"
examples="$VELK_SOURCE_DIR/examples"
golden="$VELK_SOURCE_DIR/tests/golden"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# run <expected exit code> <args...>: runs velk-show, output in $work/out and $work/err.
run() {
  local want=$1; shift
  "$VELK_SHOW" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  [[ $rc == "$want" ]] || { cat "$work/out" "$work/err" >&2; fail "velk-show $* exited $rc, expected $want"; }
}

expect_err() { grep -qF -- "$1" "$work/err" || { cat "$work/err" >&2; fail "stderr lacks: $1"; }; }
