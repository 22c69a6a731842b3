# Cross-build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
# The win32 threading variant is preferred: the examples use no threads, and
# it links statically without pulling in a pthreads runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(compilers ${triplet}-g++-win32 ${triplet}-g++)
if(CMAKE_HOST_WIN32)
  list(APPEND compilers g++)  # a MinGW-w64 installation on Windows itself
endif()
find_program(CMAKE_CXX_COMPILER NAMES ${compilers} REQUIRED)

# Headers and libraries come from the mingw-w64 tree only; programs from the host.
if(EXISTS /usr/${triplet})
  set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
