# The golden cases: tests/golden/<lab>/<case>.args holds an operation and its
# arguments, one per line, run on examples/<lab>.json; <case>.txt is the text
# output byte for byte, <case>.json the JSON output, compared parsed (members
# in order; an empty <case>.json: no output at all). A case needs at least one
# of the two; each runs in its format.
# <case>.env, if there, holds NAME=value settings, one per line, for the run;
# <case>.err the standard error of the text run byte for byte (otherwise a
# run must write none).
source "$(dirname "$0")/common.bash"

failures=0
cases=0
bad() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# same_json <expected> <actual>: parsed equal, or a diff of both laid out.
same_json() {
  python3 - "$1" "$2" <<'PY'
import difflib, json, sys
want_path, got_path = sys.argv[1], sys.argv[2]
# Compared as lists of members, so that their order counts; shown laid out.
def load(path, what):
    try:
        with open(path) as f:
            return json.load(f, object_pairs_hook=lambda pairs: pairs)
    except ValueError as e:
        print(f"{what} is not JSON ({e}):", file=sys.stderr)
        sys.stderr.write(open(path).read() + "\n")
        sys.exit(1)
def lines(path):
    with open(path) as f:
        return (json.dumps(json.load(f), indent=1) + "\n").splitlines(keepends=True)
want = load(want_path, want_path)
got = load(got_path, "the output")
if got != want:
    sys.stderr.writelines(difflib.unified_diff(lines(want_path), lines(got_path), want_path, "output"))
    sys.exit(1)
PY
}

shopt -s nullglob
for dir in "$golden"/*/; do
  lab=$(basename "$dir")
  state="$examples/$lab.json"
  [[ -f $state ]] || { bad "$dir: no lab $state"; continue; }
  for expected in "$dir"*.txt "$dir"*.json "$dir"*.err "$dir"*.env; do
    [[ -f ${expected%.*}.args ]] || bad "$expected: no ${expected%.*}.args beside it"
  done
  for args in "$dir"*.args; do
    case=${args%.args}
    name="$lab/$(basename "$case")"
    mapfile -t argv <"$args"
    settings=()
    [[ -f $case.env ]] && mapfile -t settings <"$case.env"
    [[ -f $case.txt || -f $case.json ]] || bad "$name: no expected output ($case.txt or $case.json)"
    for format in text json; do
      expected=$case.$([[ $format == text ]] && echo txt || echo json)
      [[ -f $expected ]] || continue
      cases=$((cases + 1))
      env "${settings[@]}" "$VELK_SHOW" --state "$state" --format "$format" "${argv[@]}" \
        >"$work/out" 2>"$work/err"
      rc=$?
      if [[ $rc != 0 ]]; then
        cat "$work/err" >&2
        bad "$name ($format): velk-show ${argv[*]} exited $rc"
        continue
      fi
      if [[ $format == text && -f $case.err ]]; then
        diff -u --label "$case.err" --label stderr "$case.err" "$work/err" >&2 ||
          bad "$name (text): standard error differs from $case.err"
      elif [[ -s "$work/err" ]]; then
        bad "$name ($format): unexpected stderr: $(cat "$work/err")"
      fi
      if [[ $format == text ]]; then
        diff -u --label "$expected" --label output "$expected" "$work/out" >&2 ||
          bad "$name (text): output differs from $expected"
      elif [[ ! -s $expected ]]; then
        # An empty golden: the view prints nothing at all in JSON, not even a document.
        [[ ! -s $work/out ]] || bad "$name (json): expected no output, got: $(head -c 200 "$work/out")"
      else
        same_json "$expected" "$work/out" || bad "$name (json): output differs from $expected"
      fi
    done
  done
done

((cases > 0)) || bad "no golden cases under $golden"
((failures == 0)) || fail "$failures of the golden checks failed"
echo "$cases golden cases passed"
