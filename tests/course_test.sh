#!/usr/bin/env bash
# ./course as a learner types it, in a copy of the sources in a temporary
# folder (its own build/, run/ and mes-programmes/), with an apt-get that
# refuses: nothing is installed, nothing outside the copy is touched.
# usage: course_test.sh help|new|debug
set -uo pipefail

sources="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/course-test-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
copy="$scratch/premiers-pas"
mkdir -p "$copy" "$scratch/bin"
tar -C "$sources" --exclude=./build --exclude=./run --exclude=./.git --exclude='./mes-programmes/*' -cf - . |
  tar -C "$copy" -xf -
printf '#!/bin/sh\necho "apt-get called: $*" >&2\nexit 1\n' >"$scratch/bin/apt-get"
chmod +x "$scratch/bin/apt-get"
export PATH="$scratch/bin:$PATH"
unset DISPLAY WAYLAND_DISPLAY WIN32_SCRIPT WIN32_TRACE
cd "$copy"

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# course ARGS...: runs ./course with the standard input of `input`; sets
# status, out and err.
input=""
course() {
  ./course "$@" <<<"$input" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(<"$scratch/out")
  err=$(<"$scratch/err")
}

expect_status() {
  [[ $status == "$1" ]] || fail "./course $2: status $status, expected $1; standard error: $err"
}

# expect_in TEXT PART WHAT: PART is in TEXT.
expect_in() {
  [[ $1 == *"$2"* ]] || fail "$3: expected « $2 » in: $1"
}

expect_absent() {
  [[ $1 != *"$2"* ]] || fail "$3: unexpected « $2 » in: $1"
}

# ------------------------------------------------------------------ help
test_help() {
  for command in "" aide; do
    course $command
    expect_status 0 "$command"
    expect_in "$out" "Utilisation : ./course COMMANDE" "./course $command"
    expect_in "$out" "./course new NOM [--fenetre]" "./course $command"
  done

  local typo suggestion
  while read -r typo suggestion; do
    course "$typo"
    expect_status 2 "$typo"
    [[ $err == "Commande inconnue : $typo"$'\n'"Vouliez-vous dire : ./course $suggestion ?"$'\n'* ]] ||
      fail "./course $typo: $err"
    expect_in "$err" "Utilisation : ./course COMMANDE" "./course $typo"
  done <<<"tset test
rnu run
spi spy
debgu debug
neww new"
  course zzzzzzzz
  expect_status 2 zzzzzzzz
  expect_absent "$err" "Vouliez-vous dire" "./course zzzzzzzz"

  local command
  for command in run spy debug; do
    course "$command"
    expect_status 2 "$command"
    expect_in "$err" "Quel programme ? Donnez son nom, par exemple : ./course $command record_store" "./course $command"
    expect_in "$err" "  record_store     enregistrements binaires de 16 octets" "./course $command"
    expect_in "$err" "  mouse_coords " "./course $command"
    course "$command" inconnu
    expect_status 2 "$command inconnu"
    expect_in "$err" "Programme inconnu : inconnu" "./course $command inconnu"
  done

  course spy record_store
  expect_status 2 "spy record_store"
  expect_in "$err" "record_store n'ouvre pas de fenêtre" "./course spy record_store"
  course spy mouse_coords
  expect_status 2 "spy mouse_coords (no display)"
  expect_in "$err" "Pas d'écran graphique ici" "./course spy mouse_coords"
  [[ ! -e build ]] || fail "a refused command built something"
}

# ------------------------------------------------------------ new, run, spy
test_new() {
  local name why
  while IFS='|' read -r name why; do
    course new "$name"
    expect_status 2 "new $name"
    expect_in "$err" "$why" "./course new $name"
  done <<<"record_store|« record_store » est déjà le nom d'un exemple (files/record_store.cpp)
mouse_coords|« mouse_coords » est déjà le nom d'un exemple (windows/mouse_coords.cpp)
mon jeu|Nom refusé : « mon jeu »
été|Nom refusé : « été »
2048|Nom refusé : « 2048 »
../dehors|Nom refusé : « ../dehors »
con|Nom refusé : « con »
test|« test » est déjà le nom d'un programme de la collection, ou d'une commande de CMake
|Quel nom ?"
  [[ -z $(ls mes-programmes) || $(ls mes-programmes) == README.md ]] || fail "a refused name left a file"

  course new essai
  expect_status 0 "new essai"
  expect_in "$out" "Créé : mes-programmes/essai.cpp" "./course new essai"
  course new essai.cpp
  expect_status 2 "new essai.cpp (again)"
  expect_in "$err" "mes-programmes/essai.cpp existe déjà" "./course new essai.cpp"
  # Files whose names cannot be programs are left out, with a word, and the
  # rest builds.
  touch mes-programmes/record_store.cpp "mes-programmes/mon jeu.cpp"
  course run essai
  expect_status 0 "run essai"
  [[ $out == "Bonjour !" ]] || fail "./course run essai printed: $out"
  expect_in "$err" "mes-programmes/record_store.cpp : ce nom est déjà pris" "./course run essai"
  expect_in "$err" "mes-programmes/mon jeu.cpp : ce nom est déjà pris" "./course run essai"
  rm mes-programmes/record_store.cpp "mes-programmes/mon jeu.cpp"
  [[ -d run ]] || fail "./course run essai: no run/ folder"
  course list
  expect_in "$out" $'Mes programmes (mes-programmes/)\n  essai' "./course list"

  # A program that does not compile: the compiler's message with its file,
  # and the collection's build does not include it.
  printf 'int main()\n{\n    return x;\n}\n' >mes-programmes/casse.cpp
  course run casse
  expect_status 1 "run casse"
  expect_in "$err" "mes-programmes/casse.cpp:3:" "./course run casse"
  expect_in "$err" "mes-programmes/casse.cpp ne compile pas" "./course run casse"
  if ninja -C build/default -n all | grep -q casse; then fail "the collection's build includes casse.cpp"; fi
  ninja -C build/default -n all >/dev/null || fail "the collection's build does not plan with casse.cpp there"

  # A windowed program of one's own, run from a script and spied on.
  course new fenetre --fenetre
  expect_status 0 "new fenetre --fenetre"
  printf 'ldown 10 20\nclose\n' >"$scratch/script.txt"
  WIN32_SCRIPT="$scratch/script.txt" course spy fenetre --sans GetMessageA --trace brut.txt
  expect_status 0 "spy fenetre"
  expect_in "$(<brut.txt)" $'\nWndProc hwnd=3 uMsg=513 wParam=1 lParam=1310730\n' "./course spy fenetre --trace brut.txt"
  expect_in "$err" $'WM_LBUTTONDOWN  x=10 y=20  boutons: gauche\n    GetDC' "./course spy fenetre"
  expect_in "$err" "    TextOutA (0, 0) « Clic en (10, 20)    »" "./course spy fenetre"
  expect_absent "$err" "GetMessageA" "./course spy fenetre --sans GetMessageA"
  [[ -z $out ]] || fail "./course spy fenetre: the program's output holds spy lines: $out"
}

# ------------------------------------------------------------------ debug
# gdb reads the commands after those of ./course debug from its standard
# input; each program stops in a function of its own.
test_debug() {
  if ! command -v gdb >/dev/null; then
    echo "course_test.sh: Skipped"
    echo "gdb n'est pas installé (./course test l'installe)"
    exit 77
  fi
  input=$'set width 0\nbreak LaMatheuse\ncontinue\nprint a + b\nfinish\nkill\nquit'
  course debug sum_result
  expect_status 0 "debug sum_result"
  expect_in "$out" "Temporary breakpoint 1, main ()" "./course debug sum_result"
  expect_in "$out" $'20\t    int resultat = LaMatheuse(16384, 16384);' "./course debug sum_result"
  expect_in "$out" "Breakpoint 2, LaMatheuse (a=16384, b=16384)" "./course debug sum_result"
  expect_in "$out" "(gdb) \$1 = 32768" "./course debug sum_result"
  expect_in "$out" "Value returned is \$2 = -32768" "./course debug sum_result"

  printf 'move 100 200\nclose\n' >"$scratch/script.txt"
  # The first two TextOutA are those of the WM_MOVE that showing the window sends.
  input=$'set width 0\nbreak TextOutA\nignore 2 2\ncontinue\nup\nprint x\nprint y\nkill\nquit'
  WIN32_SCRIPT="$scratch/script.txt" course debug mouse_coords
  expect_status 0 "debug mouse_coords"
  expect_in "$out" "Temporary breakpoint 1, WinMain (hInstance=" "./course debug mouse_coords"
  expect_in "$out" "in WndProc (hwnd=0x3, uMsg=3, wParam=0, lParam=13107300)" "./course debug mouse_coords"
  expect_in "$out" $'(gdb) $1 = 100\n(gdb) $2 = 200' "./course debug mouse_coords"
  [[ -d build/debug ]] || fail "./course debug did not use the debug preset"
}

"test_${1:?usage: course_test.sh help|new|debug}"
((failures == 0))
