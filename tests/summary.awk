# The French summary of ./course test: reads the table of what each test
# tests (tests/subjects.txt), then a CTest JUnit report. A skipped
# GoogleTest case gives its reason on the line after "Skipped" in its output.
function count(n, word) { return (n + 0) " " word (n > 1 ? "s" : "") }
function unescape(text) {
  gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
  gsub(/&apos;/, "\047", text); gsub(/&#10;/, "\n", text); gsub(/&amp;/, "\\&", text)
  return text
}
# The test's name with its subject first, when the table gives one.
function named(test,   name, parameter, key, best, subject) {
  name = test
  if (index(name, "/") && index(name, "/") < index(name, ".")) sub(/^[^\/]*\//, "", name)
  parameter = index(name, "/") ? substr(name, index(name, "/") + 1) : ""
  best = ""
  for (key in subjects) {
    if (index(name, key) == 1 && length(key) > length(best)) best = key
  }
  if (best == "") return test
  subject = subjects[best]
  if (subject == "*") { subject = parameter; sub(/_[0-9]+$/, "", subject) }
  return subject " (" test ")"
}
FNR == NR {
  if ($0 !~ /^#/ && NF >= 2) { key = $1; sub(/^[^ \t]+[ \t]+/, ""); subjects[key] = $0 }
  next
}
/<testcase / {
  name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
  status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
  reason = ""; after_skip = 0; total++
  if (status == "run") passed++
  else if (status == "fail") failed[++failures] = named(unescape(name))
  else current = named(unescape(name))
}
status == "notrun" && after_skip && reason == "" && NF { reason = unescape($0); sub(/^[ \t]+/, "", reason) }
status == "notrun" && /: Skipped$/ { after_skip = 1 }
/<\/testcase>/ && status == "notrun" { skipped[++skips] = current " : " (reason == "" ? "(pas de raison donnée)" : reason); status = "" }
END {
  printf "\nRésumé : %s, %s, %d en échec, %s.\n", count(total, "test"), count(passed, "réussi"),
    failures, count(skips, "ignoré")
  for (i = 1; i <= skips; i++) printf "  ignoré    %s\n", skipped[i]
  for (i = 1; i <= failures; i++) printf "  en échec  %s\n", failed[i]
}
