#!/usr/bin/env bash
# ./course's exercise commands as a learner types them, in a copy of the
# sources (its own build/ and mes-exercices/), with an apt-get that refuses.
# usage: course_exercices_test.sh commands|faults|watch
set -uo pipefail

sources="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
solutions="$sources/tests/exercices"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/course-exercices-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
copy="$scratch/premiers-pas"
mkdir -p "$copy" "$scratch/bin"
tar -C "$sources" --exclude=./build --exclude=./run --exclude=./.git --exclude='./mes-programmes/*' \
  --exclude=./mes-exercices -cf - . | tar -C "$copy" -xf -
printf '#!/bin/sh\necho "apt-get called: $*" >&2\nexit 1\n' >"$scratch/bin/apt-get"
chmod +x "$scratch/bin/apt-get"
export PATH="$scratch/bin:$PATH" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY WIN32_SCRIPT WIN32_TRACE
cd "$copy"

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# course ARGS...: runs ./course; sets status and out (both streams).
course() {
  out=$(./course "$@" </dev/null 2>&1)
  status=$?
}

expect_status() {
  [[ $status == "$1" ]] || fail "./course $2: status $status, expected $1; it said: $out"
}

expect_in() {
  [[ $1 == *"$2"* ]] || fail "$3: expected « $2 » in: $1"
}

# ------------------------------------------------------------------ commands
test_commands() {
  course exercices --noms
  expect_status 0 "exercices --noms"
  [[ $out == "lire_position"$'\n'* && $out != *" "* ]] || fail "exercices --noms: $out"

  course exercices
  expect_in "$out" "-> lire_position      à faire" "exercices"
  expect_in "$out" "0 exercice réussi sur" "exercices"

  course exercice lire_positon
  expect_status 2 "exercice lire_positon"
  expect_in "$out" "Exercice inconnu : lire_positon" "exercice lire_positon"

  course exercice lire_position
  expect_status 0 "exercice lire_position"
  expect_in "$out" "Créé : mes-exercices/lire_position.cpp" "exercice lire_position"
  expect_in "$out" "Énoncé : le programme écrit cinq fiches" "exercice lire_position"
  cmp -s exercices/lire_position/depart.cpp mes-exercices/lire_position.cpp || fail "the starting file was not copied"

  echo "// mon travail" >>mes-exercices/lire_position.cpp
  cp mes-exercices/lire_position.cpp "$scratch/work"
  course exercice lire_position
  expect_in "$out" "existe déjà : il est gardé tel quel" "exercice lire_position, again"
  cmp -s "$scratch/work" mes-exercices/lire_position.cpp || fail "exercice overwrote the learner's file"

  course verifie lire_position
  expect_status 1 "verifie on the starting file"
  expect_in "$out" "raté    la fiche 2, au milieu du fichier" "verifie on the starting file"
  expect_in "$out" "+Numéro de la fiche (0 à 4) : " "verifie on the starting file"

  local hint
  for hint in 1 2 3 3; do
    course indice lire_position
    expect_in "$out" "Indice $hint sur 3 :" "hint $hint"
  done
  expect_in "$out" "(C'était le dernier indice.)" "the last hint"

  course recommence lire_position
  expect_in "$out" "Votre travail est gardé dans mes-exercices/lire_position.cpp.1" "recommence"
  cmp -s "$scratch/work" mes-exercices/lire_position.cpp.1 || fail "recommence lost the learner's work"
  cmp -s exercices/lire_position/depart.cpp mes-exercices/lire_position.cpp || fail "recommence: not the starting file"
  course recommence lire_position
  expect_in "$out" "mes-exercices/lire_position.cpp.2" "recommence, again"
  cmp -s "$scratch/work" mes-exercices/lire_position.cpp.1 || fail "the second recommence overwrote .1"

  cp "$solutions/lire_position.cpp" mes-exercices/lire_position.cpp
  course verifie lire_position
  expect_status 0 "verifie on the reference"
  expect_in "$out" "Bravo : 5 vérifications réussies sur 5." "verifie on the reference"
  expect_in "$out" "Exercice suivant : ./course exercice " "verifie on the reference"
  grep -qx "réussi lire_position" mes-exercices/progression.txt || fail "progress not recorded"
  course exercices
  expect_in "$out" "   lire_position      réussi" "exercices after a pass"
  expect_in "$out" "1 exercice réussi sur" "exercices after a pass"
}

# ------------------------------------------------------------------ faults
# A learner's file that does not compile, crashes, loops or floods: one clear
# message each time, and the file left as it was.
test_faults() {
  local source expected
  mkdir -p mes-exercices
  while IFS='|' read -r source expected; do
    printf '%s\n' "${source//@/$'\n'}" >mes-exercices/lire_position.cpp
    cp mes-exercices/lire_position.cpp "$scratch/work"
    course verifie lire_position
    expect_status 1 "verifie on: $source"
    expect_in "$out" "$expected" "verifie on: $source"
    cmp -s "$scratch/work" mes-exercices/lire_position.cpp || fail "verifie changed the learner's file: $source"
  done <<'CASES'
int main() { return x; }|mes-exercices/lire_position.cpp:1:21: error:
#include <csignal>@int main() { std::raise(SIGSEGV); }|Le programme s'est arrêté brutalement (SIGSEGV
int main() { for (;;) {} }|Le programme n'a pas fini en 5 secondes
#include <cstdio>@int main() { for (;;) std::puts("encore"); }|Le programme a écrit plus de 64 Kio
CASES
  # The compile error comes alone: its line, the source line and the caret.
  printf 'int main() { return x + y + z; }\n' >mes-exercices/lire_position.cpp
  course verifie lire_position
  expect_in "$out" "ne compile pas. La première erreur :" "a compile error"
  (($(grep -c "error:" <<<"$out") == 1)) || fail "more than the first error shown: $out"
}

# ------------------------------------------------------------------ watch
# On a terminal: a save checks again, a passing save moves on, i gives a
# hint, q leaves.
test_watch() {
  mkfifo "$scratch/keys"
  script -qefc "exec ./course surveille lire_position" /dev/null <"$scratch/keys" >"$scratch/screen" 2>&1 &
  local watcher=$!
  exec 7>"$scratch/keys"
  wait_screen "Vérification de" 1 "the first check"
  wait_screen "vérification(s) ratée(s)" 1 "the first check's end"
  cp "$solutions/lire_position_faux.cpp" mes-exercices/lire_position.cpp
  wait_screen "Vérification de" 2 "a save checks again"
  wait_screen "vérification(s) ratée(s)" 2 "the second check's end"
  grep -q "raté    le numéro 5, juste après la dernière fiche, est refusé" "$scratch/screen" ||
    fail "the second check did not check the saved file"
  cp "$solutions/lire_position.cpp" mes-exercices/lire_position.cpp
  wait_screen "Bravo : 5 vérifications réussies sur 5." 1 "a passing save"
  wait_screen "Créé : mes-exercices/" 1 "a passing save moves on"
  printf i >&7
  wait_screen "Indice 1 sur" 1 "the key i"
  printf q >&7
  wait_screen "Fin de la surveillance." 1 "the key q"
  local tries
  for ((tries = 0; tries < 50; tries++)); do
    kill -0 "$watcher" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$watcher" 2>/dev/null && { fail "q did not leave"; kill "$watcher"; }
  exec 7>&-
  wait "$watcher" || fail "q: status $?"

  # Ctrl+C leaves too, with the same word.
  : >"$scratch/screen"
  # Job control on: a background job of a script would start with SIGINT ignored.
  mkfifo "$scratch/keys2"
  set -m
  script -qefc "exec ./course surveille lire_position" /dev/null <"$scratch/keys2" >"$scratch/screen" 2>&1 &
  watcher=$!
  set +m
  exec 7>"$scratch/keys2"
  wait_screen "Surveillance de mes-exercices/lire_position.cpp" 1 "a second watch"
  wait_screen "Bravo" 1 "the second watch's first check"
  printf '\003' >&7
  wait_screen "Fin de la surveillance." 1 "Ctrl+C"
  exec 7>&-
  wait "$watcher"
}

# wait_screen TEXT COUNT WHAT: waits (60 s at most) until TEXT is COUNT times on the screen.
wait_screen() {
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    (($(grep -c -F -- "$1" "$scratch/screen") >= $2)) && return 0
    sleep 0.1
  done
  fail "$3: « $1 » not on the screen $2 time(s):"$'\n'"$(cat -v "$scratch/screen")"
}

"test_$1"
exit $((failures > 0))
