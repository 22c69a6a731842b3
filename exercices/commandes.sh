# The exercise commands of ./course (exercices, exercice, verifie, indice,
# recommence, surveille), sourced by it: they use its helpers and settings
# (install_missing, at_exit, try_build_tree, configure_tree, the package
# lists, $top, $build, $preset).
# The learner's folder is mes-exercices/: their files, and progression.txt,
# one line per exercise passed ("réussi NOM") and per hint read ("indice NOM").

exercises="$top/exercices"
mine="$top/mes-exercices"
progress="$mine/progression.txt"
watch_packages=(
  "inotifywait                 inotify-tools"
)

# The list: lesson|name|sentence, a heading line lesson||title.
exercise_list() { grep -v '^#' "$exercises/liste.txt"; }

exercise_names() { exercise_list | awk -F'|' '$2 != "" { print $2 }'; }

is_passed() { [[ -f $progress ]] && grep -qx "réussi $1" "$progress"; }

# The first exercise not passed yet, in the list's order (empty: all are).
next_exercise() {
  local name
  for name in $(exercise_names); do
    is_passed "$name" || { echo "$name"; return; }
  done
}

# The exercise after NAME in the list that is not passed yet.
exercise_after() {
  local name seen=""
  for name in $(exercise_names); do
    [[ -n $seen ]] && ! is_passed "$name" && { echo "$name"; return; }
    [[ $name == "$1" ]] && seen=1
  done
  next_exercise
}

# Checks that NAME is an exercise, else says so and gives the names.
require_exercise() {
  if [[ -z $1 ]]; then
    echo "Quel exercice ? Par exemple : ./course $command $(exercise_names | head -n 1)" >&2
  elif [[ ! $1 =~ ^[a-z][a-z0-9_]*$ || ! -f "$exercises/$1/depart.cpp" ]]; then
    echo "Exercice inconnu : $1" >&2
  else
    return 0
  fi
  echo "La liste : ./course exercices" >&2
  exit 2
}

# The statement: the top comment of the starting file, without its "// ".
statement() {
  awk '/^\/\// { sub(/^\/\/ ?/, ""); print; next } { exit }' "$exercises/$1/depart.cpp"
}

cmd_exercise_list() {
  if [[ ${1:-} == --noms ]]; then
    exercise_names
    return
  fi
  local lesson name text next passed=0 total=0 state mark
  next=$(next_exercise)
  while IFS='|' read -r lesson name text; do
    if [[ -z $name ]]; then
      printf '\n%s\n' "$text"
      continue
    fi
    total=$((total + 1))
    # printf pads bytes, not letters: the states are padded by hand.
    state="à faire " mark="  "
    if is_passed "$name"; then state="réussi  " passed=$((passed + 1)); fi
    [[ $name == "$next" ]] && mark="->"
    printf '%s %-18s %s %s\n' "$mark" "$name" "$state" "$text"
  done < <(exercise_list)
  printf '\n%d exercice%s réussi%s sur %d.\n' "$passed" "$( ((passed > 1)) && echo s)" "$( ((passed > 1)) && echo s)" "$total"
  [[ -n $next ]] && echo "Le suivant : ./course exercice $next"
  return 0
}

cmd_exercise_start() {
  local name=${1:-}
  require_exercise "$name"
  mkdir -p "$mine"
  if [[ -e "$mine/$name.cpp" ]]; then
    echo "mes-exercices/$name.cpp existe déjà : il est gardé tel quel."
  else
    cp "$exercises/$name/depart.cpp" "$mine/$name.cpp"
    echo "Créé : mes-exercices/$name.cpp"
  fi
  echo
  statement "$name"
  echo
  echo "Complétez les lignes « À FAIRE », puis vérifiez avec : ./course verifie $name"
  echo "Un indice : ./course indice $name"
}

# Builds the learner's file of exercise $1 with the driver's build step; on
# a compile error shows the compiler's first error alone, with its file and
# line. A file new since the last configuration is a target CMake has yet to
# see: the tree is configured again for it.
build_exercise() {
  local name=$1 target=exercice_$1
  install_missing "${build_packages[@]}"
  [[ $(<"$exercises/$name/depart.cpp") == *"<windows.h>"* ]] && install_missing "${desktop_packages[@]}"
  if [[ -f "$build/build.ninja" ]] && ! grep -q "^build $target:" "$build/build.ninja"; then
    configure_tree "$preset" "$build" "$preset"
  fi
  try_build_tree "$preset" - "$target" && return 0
  echo "mes-exercices/$name.cpp ne compile pas. La première erreur :"
  grep -m1 -A2 -E ': (fatal error|error|erreur fatale|erreur) ?:' "$build/compilation.log" | sed "s|$top/||g; s/^/  /"
  echo "Corrigez cette ligne, puis relancez : ./course verifie $name"
  return 1
}

# Checks exercise $1; returns 0 when every check passes.
check_exercise() {
  local name=$1
  if [[ ! -f "$mine/$name.cpp" ]]; then
    echo "Pas encore de fichier mes-exercices/$name.cpp : commencez par ./course exercice $name"
    return 2
  fi
  build_exercise "$name" || return 1
  echo "Vérification de mes-exercices/$name.cpp :"
  if "$exercises/verifie" "$exercises/$name" "$build/bin/exercice_$name"; then
    is_passed "$name" || echo "réussi $name" >>"$progress"
    return 0
  fi
  echo "Corrigez puis relancez ./course verifie $name (un indice : ./course indice $name)."
  return 1
}

cmd_exercise_check() {
  local name=${1:-} next
  require_exercise "$name"
  check_exercise "$name" || exit
  next=$(exercise_after "$name")
  if [[ -n $next ]]; then
    echo "Exercice suivant : ./course exercice $next"
  else
    echo "Tous les exercices sont réussis !"
  fi
}

cmd_exercise_hint() {
  local name=${1:-} read=0 count
  require_exercise "$name"
  count=$(grep -c . "$exercises/$name/indices.txt")
  [[ -f $progress ]] && read=$(grep -cx "indice $name" "$progress" || true)
  if ((read < count)); then
    mkdir -p "$mine"
    echo "indice $name" >>"$progress"
    read=$((read + 1))
  fi
  echo "Indice $read sur $count :"
  sed -n "${read}p" "$exercises/$name/indices.txt" | fold -s -w 76 | sed 's/^/  /'
  ((read == count)) && echo "(C'était le dernier indice.)"
  return 0
}

cmd_exercise_restart() {
  local name=${1:-} number=1
  require_exercise "$name"
  mkdir -p "$mine"
  if [[ -e "$mine/$name.cpp" ]]; then
    while [[ -e "$mine/$name.cpp.$number" ]]; do number=$((number + 1)); done
    mv "$mine/$name.cpp" "$mine/$name.cpp.$number"
    echo "Votre travail est gardé dans mes-exercices/$name.cpp.$number"
  fi
  cp "$exercises/$name/depart.cpp" "$mine/$name.cpp"
  echo "mes-exercices/$name.cpp est revenu à son début."
}

# ./course surveille [NAME]: checks NAME (else the next one) at every save
# of its file, and moves on to the next exercise when it passes. Keys: i (a
# hint), l (the list), q (leave); Ctrl+C leaves too.
cmd_exercise_watch() {
  local name=${1:-$(next_exercise)} key file
  if [[ -z $name ]]; then
    echo "Tous les exercices sont réussis !"
    return 0
  fi
  require_exercise "$name"
  install_missing "${watch_packages[@]}"
  [[ -f "$mine/$name.cpp" ]] || cmd_exercise_start "$name" >/dev/null
  coproc watcher { exec inotifywait -m -q -e close_write -e moved_to --format %f "$mine"; }
  # shellcheck disable=SC2154 # watcher_PID is set by coproc
  at_exit "kill $watcher_PID 2>/dev/null"
  # Keys are read one by one and not echoed, even those typed during a check.
  if [[ -t 0 ]]; then
    at_exit "stty $(stty -g)"
    stty -echo -icanon
  fi
  # After at_exit, which sets its own.
  trap 'echo; echo "Fin de la surveillance."; exit 0' INT
  show_watch "$name" || true
  while true; do
    if IFS= read -r -t 0.2 -u "${watcher[0]}" file; then
      [[ $file == "$name.cpp" ]] || continue
      if show_watch "$name"; then
        name=$(exercise_after "$name")
        [[ -n $name ]] || { echo "Tous les exercices sont réussis !"; return 0; }
        echo
        cmd_exercise_start "$name"
        echo "(i : un indice, l : la liste, q : quitter)"
      fi
    elif ! kill -0 "$watcher_PID" 2>/dev/null; then
      echo "La surveillance des fichiers s'est arrêtée (inotifywait)." >&2
      return 1
    elif [[ -t 0 ]] && IFS= read -r -n 1 -t 0.2 key; then
      case $key in
        i) echo; cmd_exercise_hint "$name" ;;
        l) echo; cmd_exercise_list ;;
        q) echo "Fin de la surveillance."; return 0 ;;
      esac
    fi
  done
}

# The screen of watch mode: cleared, then the check of exercise $1.
show_watch() {
  local status=0
  printf '\033[H\033[2J'
  echo "Surveillance de mes-exercices/$1.cpp : enregistrez le fichier pour le vérifier."
  echo "(i : un indice, l : la liste, q : quitter)"
  echo
  check_exercise "$1" || status=$?
  return "$status"
}
