# Shared build settings and the two helpers every library and test uses.

add_library(quillane_options INTERFACE)
target_compile_options(quillane_options INTERFACE -Wall -Wextra)
# CI builds with QUILLANE_WERROR=ON: a new warning in our code fails the build.
option(QUILLANE_WERROR "Treat compiler warnings in the project's code as errors" OFF)
if(QUILLANE_WERROR)
  target_compile_options(quillane_options INTERFACE -Werror)
endif()
target_compile_definitions(quillane_options INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_JAVA_STYLE_ITERATORS
  QT_USE_QSTRINGBUILDER
  QT_DEPRECATED_WARNINGS)

# Shared internal libraries link each of the many test programs in a moment instead of copying
# the libraries into every one; the sanitized build (scripts/test --sanitize) uses them.
option(QUILLANE_SHARED_LIBS "Build the internal libraries as shared libraries" ${QUILLANE_SANITIZE})
if(QUILLANE_SHARED_LIBS)
  set(QUILLANE_LIBRARY_TYPE SHARED)
else()
  set(QUILLANE_LIBRARY_TYPE STATIC)
endif()

# A sanitized build puts the sanitizers' settings into every program (tests/sanitizers).
# They are compiled once and the object linked into each program.
if(QUILLANE_SANITIZE)
  add_library(quillane_sanitizer_defaults OBJECT ${CMAKE_SOURCE_DIR}/tests/sanitizers/defaults.cpp)
  target_compile_definitions(quillane_sanitizer_defaults PRIVATE
    QUILLANE_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp")
  target_sources(quillane_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:quillane_sanitizer_defaults>>)
endif()

# The version and build number as one generated header, quillaneversion.h, that any library may
# include without linking the program.
configure_file(${CMAKE_SOURCE_DIR}/cmake/quillaneversion.h.in
               ${CMAKE_BINARY_DIR}/generated/quillaneversion.h @ONLY)
target_include_directories(quillane_options INTERFACE ${CMAKE_BINARY_DIR}/generated)

# Precompiled Qt headers, built once and shared by every target with the same flags.
add_library(quillane_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(quillane_pch PUBLIC quillane_options Qt5::Core)
target_precompile_headers(quillane_pch PUBLIC
  <QtCore/QObject> <QtCore/QString> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash>
  <QtCore/QMap> <QtCore/QByteArray> <QtCore/QDebug> <QtCore/QLoggingCategory>
  <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QJsonObject> <QtCore/QJsonArray>
  <QtCore/QJsonDocument> <memory> <functional> <optional> <vector>)

# quillane_add_library(<name> [ALIAS <Name>] [QT <modules>...] [DEPENDS <targets>...]
#                      [SUBDIRS <folders>...] [EXCLUDE <files>...] [GENERATED <sources>...]
#                      [OWN_INCLUDE_DIR])
# One library per namespace (static, or shared with QUILLANE_SHARED_LIBS); every .cpp/.h/.qrc of the folder (and of its subfolders listed
# in SUBDIRS) belongs to it, less the EXCLUDE files (relative to the folder), plus GENERATED
# sources (built files, resources kept elsewhere). OWN_INCLUDE_DIR lets users include the folder's
# headers by their bare names. Target quillane_<name>, alias Quillane::<Name>.
function(quillane_add_library name)
  cmake_parse_arguments(ARG "OWN_INCLUDE_DIR" "ALIAS" "SOURCES;SUBDIRS;DEPENDS;QT;EXCLUDE;GENERATED"
                        ${ARGN})
  set(globs "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
            "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  foreach(sub IN LISTS ARG_SUBDIRS)
    list(APPEND globs "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h"
                      "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.qrc")
  endforeach()
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${globs})
    list(FILTER srcs EXCLUDE REGEX "_(win|linux)\\.cpp$")
    if(WIN32)
      set(platform_suffix win)
    else()
      set(platform_suffix linux)
    endif()
    foreach(dir IN ITEMS "." LISTS ARG_SUBDIRS)
      file(GLOB plat CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_${platform_suffix}.cpp")
      list(APPEND srcs ${plat})
    endforeach()
    foreach(excluded IN LISTS ARG_EXCLUDE)
      list(REMOVE_ITEM srcs "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
    endforeach()
  endif()
  list(APPEND srcs ${ARG_GENERATED})
  set(target quillane_${name})
  add_library(${target} ${QUILLANE_LIBRARY_TYPE} ${srcs})
  if(NOT ARG_ALIAS)
    string(SUBSTRING ${name} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${name} 1 -1 rest)
    set(ARG_ALIAS "${first}${rest}")
  endif()
  add_library(Quillane::${ARG_ALIAS} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src/internal)
  if(ARG_OWN_INCLUDE_DIR)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${target} PUBLIC quillane_options tl::expected ${ARG_DEPENDS})
  foreach(mod IN LISTS ARG_QT)
    target_link_libraries(${target} PUBLIC Qt5::${mod})
  endforeach()
  target_precompile_headers(${target} REUSE_FROM quillane_pch)
endfunction()

# quillane_add_test(<lib> <unit> [SOURCES ...] [DEPENDS ...] [ENV ...])
# Builds tst_<lib>_<unit> from tst_<unit>.cpp of the calling folder and registers it with CTest.
function(quillane_add_test lib unit)
  cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;DEPENDS;ENV" ${ARGN})
  set(target tst_${lib}_${unit})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES tst_${unit}.cpp)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE quillane_options Qt5::Test ${ARG_DEPENDS})
  if(NOT ARG_NO_PCH)
    target_precompile_headers(${target} REUSE_FROM quillane_pch)
    # A test includes its own .moc, so the file automoc adds is all but empty; loading the
    # precompiled header for it cost more than the rest of its compile (about 200 of them).
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_LOGGING_RULES=;${ARG_ENV}"
    LABELS unit TIMEOUT 300)
endfunction()

# quillane_add_window_test(<name> LABEL <window|road> TIMEOUT <seconds> [SCREEN <WxHxD>]
#                          [ENV <variables>...] COMMAND <command> [<args>...])
# A test on a virtual X server of its own (tests/support/scripts/xvfb-run-one picks a free display
# itself), so window tests run side by side like any other. Without Xvfb and xauth the test is
# not registered.
function(quillane_add_window_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT;SCREEN" "ENV;COMMAND" ${ARGN})
  find_program(QUILLANE_XVFB Xvfb)
  find_program(QUILLANE_XAUTH xauth)
  if(NOT QUILLANE_XVFB OR NOT QUILLANE_XAUTH)
    return()
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1400x900x24)
  endif()
  # The display's GL driver is unloaded before the leak check runs, so what it keeps cannot be
  # told from a leak of ours: a sanitized window test checks memory errors, not leaks.
  # The sanitized build checks our code, not the drawing: the software scene graph draws the same
  # views at a fraction of the time that OpenGL through the display's software rasteriser takes
  # there (it comes last, so it wins over the test's own choice).
  if(QUILLANE_SANITIZE)
    list(APPEND ARG_ENV "ASAN_OPTIONS=detect_leaks=0" "QT_QUICK_BACKEND=software")
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/support/scripts/xvfb-run-one --screen ${ARG_SCREEN} --
            ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;${ARG_ENV}"
    LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# quillane_add_window_road(<name> SOURCES <files> TIMEOUT <seconds> [KEEP_QUICK_BACKEND])
# A road through the whole program: tst_app_<name>, linked with the program's library, the fixture
# builder and the test support, run on a virtual X display with the stand-in on loopback; its
# pictures go to build/screens. The default scene graph draws unless KEEP_QUICK_BACKEND keeps the
# backend the test command sets.
function(quillane_add_window_road name)
  cmake_parse_arguments(ARG "KEEP_QUICK_BACKEND" "TIMEOUT" "SOURCES" ${ARGN})
  set(target tst_app_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE quillane_options Quillane::App Quillane::FixtureSdk
    Quillane::TestSupport Qt5::Test)
  set(environment "QT_LOGGING_RULES=;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
  if(NOT ARG_KEEP_QUICK_BACKEND)
    string(APPEND environment ";QT_QUICK_BACKEND=")
  endif()
  quillane_add_window_test(${target} LABEL road TIMEOUT ${ARG_TIMEOUT} ENV "${environment}"
    COMMAND $<TARGET_FILE:${target}> ${CMAKE_BINARY_DIR}/screens)
  # Roads spend most of their time waiting on the program's own retry and ban intervals; a run
  # with no recorded test times starts the longest first, so that their waits overlap the rest
  # instead of trailing it.
  set_tests_properties(${target} PROPERTIES COST ${ARG_TIMEOUT})
endfunction()

# quillane_label_tests()
# Labels unit every test of the calling folder that has no label yet: they need no display, and
# `ctest -L unit` runs them alone (window and road tests carry their own labels).
function(quillane_label_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} LABELS labels)
    if(NOT labels)
      set_tests_properties(${test} PROPERTIES LABELS unit)
    endif()
  endforeach()
endfunction()
