#!/usr/bin/env bash
# ./course as a learner types it, in a copy of the sources (its own build/,
# run/ and mes-programmes/), with an apt-get that refuses: nothing is
# installed, nothing outside the copy is touched.
# usage: course_test.sh help|new|debug|ressources|windows_rc [BUILD-TREE]
# Given the build tree that runs it, the copy is made afresh in one place of
# that tree each time, and its compilations go through ccache (when there)
# with a cache kept in that tree: the copy builds its trees from nothing as a
# learner's does, and compiling what did not change (the Win32 layer) costs
# a cache hit. The fixed place keeps the objects' paths, and so what gdb
# reads, those of this run. (help builds nothing, and runs ./course as
# nobody: its copy stays in the temporary folder, which nobody can reach.)
set -uo pipefail

sources="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/course-test-XXXXXX")"
copy="$scratch/premiers-pas"
if [[ -n ${2:-} && $1 != help ]]; then
  copies="$2/course-test"
  copy="$copies/$1/premiers-pas"
  mkdir -p "$copies"
  exec {copy_lock}>>"$copies/$1.lock"
  flock "$copy_lock"  # one run of a part at a time in a tree
  rm -rf "$copy"
  if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_DIR="$copies/ccache" CCACHE_MAXSIZE=1G
    # One cache whatever the locale: a compilation that fails, whose
    # messages are in the locale's language, is never cached.
    export CCACHE_SLOPPINESS=locale
  fi
fi
trap 'rm -rf "$scratch" "$copy"' EXIT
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

  # A misspelt program: the nearest name alone, not the catalogue.
  local arguments expected
  while IFS='|' read -r arguments expected; do
    course $arguments
    expect_status 2 "$arguments"
    expect_in "$err" "$expected" "./course $arguments"
    expect_absent "$err" "Les exemples :" "./course $arguments"
  done <<<"run record_stor|Vouliez-vous dire : ./course run record_store ?
debug sum_reslt|Vouliez-vous dire : ./course debug sum_result ?
spy mouse_coord|Vouliez-vous dire : ./course spy mouse_coords ?"

  # Each command's own help, whatever the command would build.
  for command in run list new spy debug test fuzz bench journals; do
    for arguments in "$command --help" "$command aide"; do
      course $arguments
      expect_status 0 "$arguments"
      [[ $out == "Utilisation de ./course $command :"$'\n'"  ./course $command"* ]] ||
        fail "./course $arguments printed: $out"
    done
  done

  test_install_command

  course spy record_store
  expect_status 2 "spy record_store"
  expect_in "$err" "record_store n'ouvre pas de fenêtre" "./course spy record_store"
  course spy mouse_coords
  expect_status 2 "spy mouse_coords (no display)"
  expect_in "$err" "Pas d'écran graphique ici" "./course spy mouse_coords"
  [[ ! -e build ]] || fail "a refused command built something"
}

# Without root, the command to type, as the driver would run it: with sudo
# when there is one, else su. PATH leads to no tool at all, so that every
# package is missing; as root, the driver runs as nobody.
test_install_command() {
  local as_user=() with_sudo="$scratch/with-sudo" without_sudo="$scratch/without-sudo"
  if ((EUID == 0)); then
    as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups)
    chmod a+rx "$scratch"
  fi
  mkdir -p "$with_sudo" "$without_sudo"
  printf '#!/bin/sh\nexit 1\n' >"$with_sudo/sudo"
  chmod a+rx "$with_sudo/sudo"
  local packages="cmake ninja-build g++ pkg-config"
  status=0
  env PATH="$with_sudo" "${as_user[@]}" ./course run record_store >"$scratch/out" 2>"$scratch/err" || status=$?
  err=$(<"$scratch/err")
  expect_status 1 "run record_store (not root, sudo)"
  expect_in "$err" $'Installez-les avec :\n  sudo apt-get install --no-install-recommends '"$packages" "./course run (not root, sudo)"
  status=0
  env PATH="$without_sudo" "${as_user[@]}" ./course run record_store >"$scratch/out" 2>"$scratch/err" || status=$?
  err=$(<"$scratch/err")
  expect_status 1 "run record_store (not root, no sudo)"
  expect_in "$err" $'Installez-les avec :\n  su -c \'apt-get install --no-install-recommends '"$packages'" "./course run (not root, no sudo)"
}

# ------------------------------------------------------------ new, run, spy
test_new() {
  local name why
  # Names are checked byte by byte whatever the locale: in a French one, a
  # range such as A-Z holds é.
  local french=()
  locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8' && french=(env LC_ALL=fr_FR.UTF-8)
  while IFS='|' read -r name why; do
    "${french[@]}" ./course new "$name" >"$scratch/out" 2>"$scratch/err"
    status=$?
    err=$(<"$scratch/err")
    expect_status 2 "new $name"
    expect_in "$err" "$why" "./course new $name"
  done <<<"record_store|« record_store » est déjà le nom d'un exemple (files/record_store.cpp)
mouse_coords|« mouse_coords » est déjà le nom d'un exemple (windows/mouse_coords.cpp)
mon jeu|Nom refusé : « mon jeu »
été|Nom refusé : « été »
Été|Nom refusé : « Été »
2048|Nom refusé : « 2048 »
../dehors|Nom refusé : « ../dehors »
con|Nom refusé : « con »
|Quel nom ?"
  # Every name CMake or the collection gives a target, in a tree not built.
  for name in test ALL_BUILD ZERO_CHECK RUN_TESTS preinstall install clean help all package \
    edit_cache NightlyMemoryCheck paint_heavy Paint_Heavy win32_spy sandbox files_test template_console; do
    course new "$name"
    expect_status 2 "new $name"
    expect_in "$err" "« $name » est déjà le nom d'un programme de la collection, ou d'une commande de CMake" "./course new $name"
  done
  [[ -z $(ls mes-programmes) || $(ls mes-programmes) == README.md ]] || fail "a refused name left a file"
  [[ ! -e build ]] || fail "./course new built or configured something"

  # A dangling link is a name taken: nothing is written through it.
  ln -s "$scratch/dehors.cpp" mes-programmes/lien.cpp
  course new lien
  expect_status 2 "new lien (a dangling link)"
  expect_in "$err" "mes-programmes/lien.cpp existe déjà" "./course new lien"
  [[ ! -e $scratch/dehors.cpp ]] || fail "./course new lien wrote through the link"

  course new essai
  expect_status 0 "new essai"
  expect_in "$out" "Créé : mes-programmes/essai.cpp" "./course new essai"
  course new essai.cpp
  expect_status 2 "new essai.cpp (again)"
  expect_in "$err" "mes-programmes/essai.cpp existe déjà" "./course new essai.cpp"
  # Files that cannot be programs are left out, reported each time with
  # what to do, and the rest builds: a copy of an example, a name that is no
  # program's, the dangling link, a link to a device that never ends.
  cp arrays/array_sort.cpp mes-programmes/
  touch "mes-programmes/mon jeu.cpp" mes-programmes/Test.cpp
  ln -s /dev/zero mes-programmes/zero.cpp
  local reports="mes-programmes/array_sort.cpp est ignoré : array_sort est déjà le nom d'un exemple (arrays/array_sort.cpp)
mes-programmes/mon jeu.cpp est ignoré : « mon jeu » n'est pas un nom de programme
mes-programmes/Test.cpp est ignoré : « Test » est déjà le nom d'un programme de la collection, ou d'une commande de CMake
mes-programmes/lien.cpp est ignoré : ce n'est pas un fichier
mes-programmes/zero.cpp est ignoré : ce n'est pas un fichier" report
  # (The second run configures again, through ninja, for the new file: none
  # of CMake's lines shows.)
  for arguments in "run essai" "new autre" "run essai" list; do
    timeout 120 ./course $arguments <<<"" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(<"$scratch/out")
    err=$(<"$scratch/err")
    expect_status 0 "$arguments (with files left out)"
    while IFS= read -r report; do
      expect_in "$err" "$report" "./course $arguments"
    done <<<"$reports"
    expect_absent "$err" "CMake Warning" "./course $arguments"
    expect_absent "$err" $'\n-- ' "./course $arguments"
  done
  course run essai
  [[ $out == "Bonjour !" ]] || fail "./course run essai printed: $out"
  # A file left out, asked for by its name: why it is not a program.
  course run Test
  expect_status 2 "run Test (left out)"
  expect_in "$err" "mes-programmes/Test.cpp est ignoré : « Test » est déjà le nom" "./course run Test"
  course run array_sort
  expect_status 0 "run array_sort (with a copy in mes-programmes/)"
  expect_in "$out" "$(build/default/bin/array_sort </dev/null)" "./course run array_sort runs the example"
  expect_in "$err" "./course run array_sort lance" "./course run array_sort"
  course list
  expect_in "$out" $'Mes programmes (mes-programmes/)\n  autre\n  essai' "./course list"
  expect_absent "$out" "  array_sort"$'\n' "./course list (the copy is not listed as a program)"
  rm mes-programmes/array_sort.cpp "mes-programmes/mon jeu.cpp" mes-programmes/Test.cpp mes-programmes/zero.cpp \
    mes-programmes/lien.cpp mes-programmes/autre.cpp
  [[ -d run ]] || fail "./course run essai: no run/ folder"

  # A lost cache: configured again with the preset, every time it is lost.
  rm build/default/CMakeCache.txt
  for arguments in "run essai" "run essai"; do
    course $arguments
    expect_status 0 "$arguments (cache lost)"
    [[ $out == "Bonjour !" ]] || fail "./course $arguments (cache lost) printed: $out"
  done
  grep -q '^CMAKE_BUILD_TYPE:STRING=RelWithDebInfo$' build/default/CMakeCache.txt ||
    fail "the cache was not made again with the preset"

  # Two runs at once after the source changed: both build and run.
  local round first second
  for round in 1 2 3; do
    printf '#include <cstdio>\nint main()\n{\n    std::puts("Tour %s");\n}\n' "$round" >mes-programmes/essai.cpp
    ./course run essai >"$scratch/first" 2>&1 &
    first=$!
    ./course run essai >"$scratch/second" 2>&1 &
    second=$!
    wait "$first" || fail "run essai, first of two at once: status $?: $(<"$scratch/first")"
    wait "$second" || fail "run essai, second of two at once: status $?: $(<"$scratch/second")"
    [[ $(<"$scratch/first") == "Tour $round" && $(<"$scratch/second") == "Tour $round" ]] ||
      fail "two runs at once printed: $(<"$scratch/first") / $(<"$scratch/second")"
  done

  # What a run spares ninja's check for: a header of one's own changed, the
  # program deleted, both rebuilt.
  printf '#define MESSAGE "un"\n' >mes-programmes/outil.h
  printf '#include <cstdio>\n#include "outil.h"\nint main()\n{\n    std::puts(MESSAGE);\n}\n' >mes-programmes/essai.cpp
  # (Twice: the first configures again, for the new file.)
  course run essai
  course run essai
  [[ $out == un ]] || fail "./course run essai (with outil.h) printed: $out"
  printf '#define MESSAGE "deux"\n' >mes-programmes/outil.h
  course run essai
  [[ $out == deux ]] || fail "./course run essai after outil.h changed printed: $out"
  rm build/default/bin/essai
  course run essai
  [[ $out == deux ]] || fail "./course run essai after the program was deleted printed: $out; $err"

  # A program that does not compile: the compiler's message with its file,
  # none of ninja's lines, and the collection's build does not include it.
  printf 'int main()\n{\n    return x;\n}\n' >mes-programmes/casse.cpp
  course run casse
  expect_status 1 "run casse"
  expect_in "$err" "mes-programmes/casse.cpp:3:" "./course run casse"
  expect_in "$err" "mes-programmes/casse.cpp ne compile pas" "./course run casse"
  expect_absent "$err" "FAILED:" "./course run casse"
  expect_absent "$err" "ninja" "./course run casse"
  expect_absent "$err" " -o " "./course run casse (a compiler command)"
  if ninja -C build/default -n all | grep -q casse; then fail "the collection's build includes casse.cpp"; fi
  ninja -C build/default -n all >/dev/null || fail "the collection's build does not plan with casse.cpp there"
  # A resource script beside one's program: compiled into it; with a syntax
  # error, windres's message with its file and line, and no program left.
  printf '#include <windows.h>\n#include <cstdio>\nint main()\n{\n    char text[32];\n    int length = LoadStringA(GetModuleHandleA(NULL), 1, text, sizeof text);\n    std::printf("%%d %%s\\n", length, text);\n}\n' >mes-programmes/chaines.cpp
  printf '#include <windows.h>\nSTRINGTABLE\nBEGIN\n    1 "Bonjour"\nEN\n' >mes-programmes/chaines.rc
  course run chaines
  expect_status 1 "run chaines (an error in chaines.rc)"
  expect_in "$err" "mes-programmes/chaines.rc:5: syntax error" "./course run chaines (an error in chaines.rc)"
  expect_in "$err" "mes-programmes/chaines.rc ne compile pas" "./course run chaines (an error in chaines.rc)"
  [[ ! -e build/default/bin/chaines ]] || fail "./course run chaines left a program behind its error in chaines.rc"
  leftovers=$(find build/default -name 'chaines.rc*' -type f)
  [[ -z $leftovers ]] || fail "./course run chaines left compiled resources behind its error: $leftovers"
  # The same through a plain CMake build, twice: the error stays an error.
  for round in 1 2; do
    cmake --build build/default --target chaines >"$scratch/out" 2>&1
    status=$? err=$(<"$scratch/out")
    [[ $status != 0 ]] || fail "cmake --build (round $round) built chaines with the error in chaines.rc"
    expect_in "$err" "mes-programmes/chaines.rc:5: syntax error" "cmake --build --target chaines (round $round)"
  done
  sed -i 's/^EN$/END/' mes-programmes/chaines.rc
  course run chaines
  expect_status 0 "run chaines (chaines.rc corrected)"
  [[ $out == "7 Bonjour" ]] || fail "./course run chaines (its string from chaines.rc) printed: $out; $err"

  # An example changed so that it no longer compiles: the same, and how to
  # get it back.
  cp functions/sum_result.cpp "$scratch/sum_result.cpp"
  printf 'int x = ;\n' >>functions/sum_result.cpp
  course run sum_result
  expect_status 1 "run sum_result (changed)"
  expect_in "$err" "functions/sum_result.cpp:" "./course run sum_result (changed)"
  expect_in "$err" "functions/sum_result.cpp ne compile plus" "./course run sum_result (changed)"
  expect_in "$err" "git checkout -- functions/sum_result.cpp" "./course run sum_result (changed)"
  expect_absent "$err" "FAILED:" "./course run sum_result (changed)"
  cp "$scratch/sum_result.cpp" functions/sum_result.cpp

  # A windowed program of one's own, run from a script and spied on.
  course new fenetre --fenetre
  expect_status 0 "new fenetre --fenetre"
  printf 'ldown 10 20\nclose\n' >"$scratch/script.txt"
  WIN32_SCRIPT="$scratch/script.txt" course spy fenetre --sans GetMessageA --trace brut.txt
  expect_status 0 "spy fenetre"
  [[ ! -e brut.txt ]] || fail "./course spy --trace brut.txt wrote beside ./course, not in run/"
  expect_in "$(<run/brut.txt)" $'\nWndProc hwnd=3 uMsg=513 wParam=1 lParam=1310730\n' "./course spy fenetre --trace brut.txt"
  expect_in "$err" $'WM_LBUTTONDOWN  x=10 y=20  boutons: gauche\n    GetDC' "./course spy fenetre"
  expect_in "$err" "    TextOutA (0, 0) « Clic en (10, 20)    »" "./course spy fenetre"
  expect_absent "$err" "GetMessageA" "./course spy fenetre --sans GetMessageA"
  [[ -z $out ]] || fail "./course spy fenetre: the program's output holds spy lines: $out"

  # A windowed program with its resources: four files, the names inside
  # them the program's own, and a script that compiles with the layer's
  # windows.h (running it is the part `ressources`).
  course new mes_ressources --ressources
  expect_status 0 "new mes_ressources --ressources"
  local file
  for file in mes_ressources.cpp mes_ressources.rc mes_ressources.h mes_ressources.ico; do
    expect_in "$out" "Créé : mes-programmes/$file" "./course new mes_ressources --ressources"
  done
  expect_in "$(<mes-programmes/mes_ressources.cpp)" '#include "mes_ressources.h"' "mes_ressources.cpp"
  expect_in "$(<mes-programmes/mes_ressources.cpp)" "// mes_ressources : mon programme à fenêtre" "mes_ressources.cpp"
  expect_in "$(<mes-programmes/mes_ressources.rc)" '#include "mes_ressources.h"' "mes_ressources.rc"
  expect_in "$(<mes-programmes/mes_ressources.rc)" 'IDI_PRINCIPALE ICON "mes_ressources.ico"' "mes_ressources.rc"
  expect_in "$(<mes-programmes/mes_ressources.rc)" 'CAPTION "À propos de mes_ressources"' "mes_ressources.rc"
  cmp -s mes-programmes/mes_ressources.ico templates/ressources.ico || fail "mes_ressources.ico is not the template's icon"
  cmake/compile-rc x86_64-w64-mingw32-windres c++ "$scratch/mes_ressources.o" mes-programmes/mes_ressources.rc \
    -I platform/win32/include >"$scratch/out" 2>&1 || fail "mes_ressources.rc does not compile: $(<"$scratch/out")"
  # Again, or over any one of its files: refused, nothing written.
  course new mes_ressources --fenetre --ressources
  expect_status 2 "new mes_ressources --ressources (again)"
  expect_in "$err" "mes-programmes/mes_ressources.cpp existe déjà" "./course new mes_ressources --ressources (again)"
  printf '// mine\n' >mes-programmes/deja.h
  course new deja --ressources
  expect_status 2 "new deja --ressources (deja.h there)"
  expect_in "$err" "mes-programmes/deja.h existe déjà" "./course new deja --ressources"
  [[ ! -e mes-programmes/deja.cpp && ! -e mes-programmes/deja.rc ]] || fail "./course new deja --ressources wrote files beside deja.h"
  [[ $(<mes-programmes/deja.h) == "// mine" ]] || fail "./course new deja --ressources changed deja.h"
}

# ------------------------------------------------------------- ressources
# The program ./course new --ressources starts from, run on the layer from a
# script: the about box opened from the menu and closed by Return (its OK), then
# Ctrl+Q, the accelerator, ends it.
test_ressources() {
  course new boite --ressources
  expect_status 0 "new boite --ressources"
  printf 'menu 202\nkey VK_RETURN\nkey VK_CONTROL down\nkey Q\nkey VK_CONTROL up\nwait 100\n' >"$scratch/script.txt"
  WIN32_SCRIPT="$scratch/script.txt" WIN32_TRACE="$scratch/trace.txt" course run boite
  expect_status 0 "run boite (a script)"
  local trace
  trace=$(<"$scratch/trace.txt")
  expect_in "$trace" 'LoadStringA hInstance=4194304 uID=1' "run boite: the title"
  expect_in "$trace" 'lpWindowName="boite : une fen\xEAtre et ses ressources"' "run boite: the title"
  expect_in "$trace" 'DialogBoxParamA' "run boite: the about box"
  expect_in "$trace" 'EndDialog' "run boite: the about box closed"
  expect_in "$trace" 'LoadAcceleratorsA hInstance=4194304 lpTableName=300' "run boite: the accelerators"
  expect_in "$trace" 'DestroyWindow' "run boite: Ctrl+Q"
  grep -qE '^TranslateAcceleratorA .* message=256 wParam=81 .*-> 1$' "$scratch/trace.txt" ||
    fail "run boite: Ctrl+Q was not taken by its accelerator"
}

# -------------------------------------------------------------- windows_rc
# The same resource script error in the Windows build (MinGW-w64): windres's
# message with its file and line, twice, and once corrected the program.
test_windows_rc() {
  if ! command -v x86_64-w64-mingw32-g++ >/dev/null || ! command -v x86_64-w64-mingw32-windres >/dev/null; then
    echo "course_test.sh: Skipped"
    echo "le compilateur MinGW-w64 n'est pas installé (./course test windows l'installe)"
    exit 77
  fi
  mkdir -p mes-programmes
  printf '#include <windows.h>\nint main()\n{\n    char text[32];\n    return LoadStringA(GetModuleHandleA(NULL), 1, text, sizeof text);\n}\n' >mes-programmes/chaines.cpp
  printf '#include <windows.h>\nSTRINGTABLE\nBEGIN\n    1 "Bonjour"\nEN\n' >mes-programmes/chaines.rc
  cmake --preset windows >"$scratch/out" 2>&1 || fail "cmake --preset windows: $(<"$scratch/out")"
  for round in 1 2; do
    cmake --build --preset windows --target chaines >"$scratch/out" 2>&1
    status=$? err=$(<"$scratch/out")
    [[ $status != 0 ]] || fail "the windows build (round $round) built chaines with the error in chaines.rc"
    expect_in "$err" "mes-programmes/chaines.rc:5: syntax error" "the windows build of chaines (round $round)"
    [[ ! -e build/windows/bin/chaines.exe ]] || fail "the windows build left chaines.exe behind the error"
  done
  sed -i 's/^EN$/END/' mes-programmes/chaines.rc
  cmake --build --preset windows --target chaines >"$scratch/out" 2>&1 || fail "the windows build of chaines, corrected: $(<"$scratch/out")"
  [[ -e build/windows/bin/chaines.exe ]] || fail "the windows build of chaines, corrected, made no chaines.exe"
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
  # quit while the program runs: gdb asks nothing.
  input=$'set width 0\nbreak LaMatheuse\ncontinue\nprint a + b\nfinish\nquit'
  course debug sum_result
  expect_status 0 "debug sum_result"
  expect_in "$out" "Temporary breakpoint 1, main ()" "./course debug sum_result"
  local stop=$'\n20\t    int resultat = LaMatheuse(16384, 16384);\n'
  expect_in "$out" "$stop" "./course debug sum_result"
  local before_prompt=${out%%"(gdb)"*}
  [[ ${before_prompt#*"$stop"} != *"$stop"* ]] || fail "./course debug sum_result shows its stop line twice: $out"
  expect_absent "$out$err" "A debugging session is active" "./course debug sum_result, quit"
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

"test_${1:?usage: course_test.sh help|new|debug|ressources|windows_rc}"
((failures == 0))
