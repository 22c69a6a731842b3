#!/bin/bash
# The French summary of ./course test (tests/summary.awk): the exact lines
# for a report with passed, skipped and failed tests; and a subject in
# tests/subjects.txt for every test of the build tree given as $1.
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
summarize() { awk -f "$here/summary.awk" "$here/subjects.txt" -; }
status=0

if ! diff -u "$here/summary/summary.txt" <(summarize <"$here/summary/report.xml"); then
  echo "summary_test.sh: the summary of summary/report.xml differs from summary/summary.txt (- expected, + this run)"
  status=1
fi

# Every test of the tree reported as failed must come out named by its subject.
report() {
  echo '<testsuite>'
  ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: *//p' |
    sed 's/&/\&amp;/g; s/"/\&quot;/g; s/.*/<testcase name="&" status="fail">\n<\/testcase>/'
  echo '</testsuite>'
}
unnamed=$(report "$1" | summarize | sed -n 's/^  en échec  //p' | grep -v ' (.*)$' || true)
if [[ -n $unnamed ]]; then
  echo "summary_test.sh: tests without a subject in tests/subjects.txt:"
  echo "$unnamed"
  status=1
fi
exit "$status"
