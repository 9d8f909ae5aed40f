# cmake -DCOMPILER=<g++> -DFLAGS_FILE=<wincompile_flags.cmake> -DSOURCE=<file_win.cpp> -P compile_win.cmake
# Compiles one Windows source for Windows, syntax only, and fails on any error or warning.
#
# There is no Qt for Windows here: the host's Qt headers serve, since Qt chooses its Windows code
# from the compiler's own _WIN32, and only the platform folder of qmake's specifications is taken
# from the Windows one. The host's other include folders stay out: /usr/include would put the
# host's C library in front of MinGW's.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_ABSOLUTE "${COMPILER}")
  find_program(found_compiler "${COMPILER}")
  if(NOT found_compiler)
    message(FATAL_ERROR "${COMPILER} is missing: scripts/deps installs the MinGW-w64 compiler")
  endif()
  set(COMPILER "${found_compiler}")
endif()

include("${FLAGS_FILE}")

# One spelling per folder ("qt5/", "core/.."), so that prefixes compare and repeats drop.
set(includes "")
foreach(dir IN LISTS WINCOMPILE_INCLUDES)
  cmake_path(SET dir NORMALIZE "${dir}")
  string(REGEX REPLACE "(.)/$" "\\1" dir "${dir}")
  list(APPEND includes "${dir}")
endforeach()
list(REMOVE_DUPLICATES includes)

set(project_includes "")
set(qt_includes "")
set(qt_root "")
foreach(dir IN LISTS includes)
  if(EXISTS "${dir}/QtCore/qglobal.h")
    set(qt_root "${dir}")
  endif()
endforeach()
if(NOT qt_root)
  message(FATAL_ERROR "Qt's include folder is not among the programs' include folders")
endif()

foreach(dir IN LISTS includes)
  set(kept FALSE)
  foreach(root IN LISTS WINCOMPILE_PROJECT_ROOTS)
    string(FIND "${dir}/" "${root}/" at)
    if(at EQUAL 0)
      list(APPEND project_includes "-I${dir}")
      set(kept TRUE)
      break()
    endif()
  endforeach()
  if(kept)
    continue()
  endif()
  if(dir MATCHES "^(.*/mkspecs)/[^/]+/?$")
    list(APPEND qt_includes "${CMAKE_MATCH_1}/win32-g++")
  else()
    string(FIND "${dir}/" "${qt_root}/" at)
    if(at EQUAL 0)
      list(APPEND qt_includes "${dir}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES qt_includes)

set(defines "")
foreach(define IN LISTS WINCOMPILE_DEFINES)
  if(define)
    list(APPEND defines "-D${define}")
  endif()
endforeach()
list(REMOVE_DUPLICATES defines)

set(qt_flags "")
foreach(dir IN LISTS qt_includes)
  list(APPEND qt_flags "-isystem" "${dir}")
endforeach()

set(command "${COMPILER}" -fsyntax-only -std=c++17 -Wall -Wextra -Werror ${defines}
            ${project_includes} ${qt_flags} -isystem "${WINCOMPILE_THIRDPARTY}" "${SOURCE}")
list(JOIN command " " shown)
message(STATUS "${shown}")
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile for Windows")
endif()
