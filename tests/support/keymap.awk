# Reads an X keymap (xkbcomp -xkb DISPLAY -) and writes it back with a key of
# its own for each character outside ASCII that the tests type (the Type
# steps of tests/win32_fixture_test.cpp), on keys that have no symbol.
# xdotool then finds each character in the keymap, where it would otherwise
# bind a spare key for the time of one stroke and unbind it before a
# slowed-down Wine reads it. Only those characters: Wine gives each extra
# key one of a few spare virtual keys, and a key left without one types
# nothing under Wine.
BEGIN {
  # The keysyms of é, € and ç (Latin-1's are the code point, others 0x1000000 + it).
  count = split("0x00e9 0x10020ac 0x00e7", wanted, " ")
}
function key_name(line) { match(line, /<[^>]+>/); return substr(line, RSTART, RLENGTH) }
{ lines[++n] = $0 }
/^xkb_keycodes/ { section = "keycodes" }
/^xkb_symbols/ { section = "symbols" }
/^};/ { if (section == "symbols") symbols_end = n; section = "" }
section == "keycodes" && /^ *<[^>]+> *= *[0-9]+;/ { code = $0; sub(/.*= */, "", code); names[code + 0] = key_name($0) }
section == "symbols" && /^ *key +</ { has_symbols[key_name($0)] = 1 }
END {
  used = 0
  for (i = 1; i <= n; i++) {
    if (i == symbols_end) {
      # The lowest free keycodes: under Wine, é typed nothing on keycodes 183 and 223.
      for (code = 8; code <= 255; code++) {
        if (code in names && !(names[code] in has_symbols) && used < count) print "    key " names[code] " { [ " wanted[++used] " ] };"
      }
    }
    print lines[i]
  }
  if (used < count) printf "keymap.awk: only %d of the %d characters have a key\n", used, count > "/dev/stderr"
}
