# Writes FILE: one line {"name", "path"}, per example, per Win32 test
# fixture and per template the tests run, the paths as CMake builds them;
# the test support includes it to find the programs it runs.
function(course_program_list file)
  get_property(examples GLOBAL PROPERTY COURSE_EXAMPLES)
  get_property(fixtures GLOBAL PROPERTY COURSE_FIXTURES)
  get_property(templates GLOBAL PROPERTY COURSE_TEMPLATES)
  set(entries "")
  foreach(program IN LISTS examples fixtures templates)
    string(APPEND entries "{\"${program}\", \"$<TARGET_FILE:${program}>\"},\n")
  endforeach()
  file(GENERATE OUTPUT "${file}" CONTENT "${entries}")
endfunction()
