#!/usr/bin/env bash
# The three facts that make an exercise's checks worth trusting.
# usage: check_exercise.sh EXERCISE_FOLDER FAULT_CASE REFERENCE START WRONG
set -uo pipefail
exercise=$1 fault=$2 reference=$3 start=$4 wrong=$5
verifie="$(dirname "${BASH_SOURCE[0]}")/../../exercices/verifie"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

out=$("$verifie" "$exercise" "$reference") || fail "the reference solution fails a check:"$'\n'"$out"
[[ $out == *"raté"* ]] && fail "the reference solution fails a check:"$'\n'"$out"

out=$("$verifie" "$exercise" "$start") && fail "the untouched starting file passes every check:"$'\n'"$out"

out=$("$verifie" "$exercise" "$wrong") && fail "the wrong solution passes every check:"$'\n'"$out"
first=$(grep -m1 '^raté' <<<"$out")
[[ $first == "raté    $(<"$exercise/cas/$fault.titre")" ]] ||
  fail "the wrong solution should fail first case $fault, which names its fault; it gave:"$'\n'"$out"

exit $((failures > 0))
