# Writes FILE: one line {"name", "path"}, per example, the paths as CMake
# builds them; the test support includes it to find the programs it runs.
function(course_program_list file)
  get_property(examples GLOBAL PROPERTY COURSE_EXAMPLES)
  set(entries "")
  foreach(example IN LISTS examples)
    string(APPEND entries "{\"${example}\", \"$<TARGET_FILE:${example}>\"},\n")
  endforeach()
  file(GENERATE OUTPUT "${file}" CONTENT "${entries}")
endfunction()
