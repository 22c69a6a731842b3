# Writes FILE: one line {"name", "path"}, per example and per Win32 test
# fixture, the paths as CMake builds them; the test support includes it to
# find the programs it runs.
function(course_program_list file)
  get_property(examples GLOBAL PROPERTY COURSE_EXAMPLES)
  get_property(fixtures GLOBAL PROPERTY COURSE_FIXTURES)
  set(entries "")
  foreach(program IN LISTS examples fixtures)
    string(APPEND entries "{\"${program}\", \"$<TARGET_FILE:${program}>\"},\n")
  endforeach()
  file(GENERATE OUTPUT "${file}" CONTENT "${entries}")
endfunction()
