# Running a build's tests and counting what they did. Sourced by scripts/test.

# CTest on a preset's tests, or on the tests of a folder given instead (a
# path with a slash: the self-checks' own).
run_ctest() {  # <preset or folder> [ctest argument...]
  local preset=$1
  shift
  if [[ $preset == */* ]]; then ctest --test-dir "$preset" "$@"; else ctest --preset "$preset" "$@"; fi
}

# Prints how many tests the build has registered with CTest.
registered_tests() {  # <preset> [ctest argument...]
  run_ctest "$@" -N 2>/dev/null | sed -n 's/^Total Tests: *\([0-9]*\)$/\1/p'
}

# Runs the preset's tests (further arguments go to ctest), shows what failed,
# and ends with the line "<preset>: N passed, M failed[, K skipped]"; writes
# "N M K" to build/<preset>/test-counts (or to test-counts in the folder
# given instead of a preset). Fails when any test failed.
#
# Every registered test is counted once. From the JUnit file CTest writes: a
# test that ran is passed or failed; one that skipped itself (it ended with
# the skip status) or that the build disabled is skipped; one that did not
# run for another reason (its program or a required file is missing, a
# fixture it needs failed) is failed. A CTest run that fails without naming a failed test (ctest's own
# status) counts as one failure, and so does a run without any test;
# registered tests that are not in the file count as failed. A skip whose
# output holds what fails the test (its FAIL_REGULAR_EXPRESSION: a JNI fault
# the VM reported) is a failure: CTest lets the skip status win over it.
run_tests() {  # <preset> [ctest argument...]
  local preset=$1
  shift
  local folder=$root/build/$preset
  [[ $preset == */* ]] && folder=$preset
  local junit=$folder/ctest-results.xml counts=$folder/test-counts properties=$folder/ctest-tests.json
  rm -f "$junit" "$counts" "$properties"
  local total status
  total=$(registered_tests "$preset" "$@")
  run_ctest "$preset" -N --show-only=json-v1 "$@" >"$properties" 2>/dev/null
  # Half again as many tests at once as there are processors: most tests
  # spend their time waiting for windows, processes and sockets.
  run_ctest "$preset" --output-junit "$junit" --parallel "$(($(nproc) * 3 / 2))" "$@" |
    grep -v -E '^ *Start +[0-9]+:|^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed'
  status=${PIPESTATUS[0]}
  local p=0 f=0 s=0
  if [[ -f $junit ]]; then
    local tally
    tally=$(python3 - "$junit" "$properties" <<'PY'
import json
import re
import sys
import xml.etree.ElementTree as ET

# Each test's failure patterns (the plain texts of cmake/Brivel.cmake's JNI
# reports), by name.
fail_patterns = {}
try:
    with open(sys.argv[2]) as listing:
        for test in json.load(listing).get("tests", []):
            for prop in test.get("properties", []):
                if prop.get("name") == "FAIL_REGULAR_EXPRESSION":
                    fail_patterns[test["name"]] = prop.get("value", [])
except (OSError, ValueError):
    pass

def failure_in(name, output):
    for pattern in fail_patterns.get(name, []):
        try:
            if re.search(pattern, output):
                return pattern
        except re.error:
            if pattern in output:
                return pattern
    return None

skip_reasons = ("SKIP_REGULAR_EXPRESSION_MATCHED", "SKIP_RETURN_CODE")
passed = failed = skipped = 0
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    status = case.get("status")
    if status == "run":
        passed += 1
    elif status == "disabled":
        skipped += 1
    elif status == "notrun":
        mark = case.find("skipped")
        why = mark.get("message", "") if mark is not None else ""
        output = case.findtext("system-out") or ""
        found = failure_in(case.get("name"), output) if why.startswith(skip_reasons) else None
        if found:
            failed += 1
            print("skipped, but its output holds \"%s\"; counted as failed: %s" % (found, case.get("name")),
                  file=sys.stderr)
        elif why.startswith(skip_reasons):
            skipped += 1
        else:
            failed += 1
            print("did not run, counted as failed: %s (%s)" % (case.get("name"), why or "no reason given"),
                  file=sys.stderr)
    else:
        failed += 1
print(passed, failed, skipped)
PY
) || tally=""
    read -r p f s <<<"$tally"
    p=${p:-0} f=${f:-0} s=${s:-0}
  else
    echo "$preset: CTest wrote no results (status $status)"
  fi
  local counted=$((p + f + s))
  if [[ -n $total ]] && ((counted < total)); then
    echo "$preset: $((total - counted)) of the $total registered tests have no result; counted as failed"
    f=$((f + total - counted))
  fi
  if ((counted == 0 && f == 0)); then
    echo "$preset: no test ran; counted as one failure"
    f=1
  fi
  if ((status != 0 && f == 0)); then
    echo "$preset: ctest failed (status $status) although no test failed; counted as one failure"
    f=1
  fi
  local line="$preset: $p passed, $f failed"
  ((s)) && line+=", $s skipped"
  echo "$line"
  echo "$p $f $s" >"$counts"
  ((f == 0))
}
