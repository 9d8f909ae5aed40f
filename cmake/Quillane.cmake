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

# A unity build compiles a library's sources a few at a time as one file: the headers they share
# and the inline and template code they use are compiled once per batch instead of once per file.
# The sanitized build (what CI runs) uses it where quillane_unity_build() asks for it, in the
# folders whose files keep their file-local names apart; a developer's build keeps one object per
# file, which rebuilds less after a change.
option(QUILLANE_UNITY_BUILD "Build the libraries that allow it as unity builds" ${QUILLANE_SANITIZE})
macro(quillane_unity_build)
  if(QUILLANE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
  endif()
endmacro()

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
set(quillane_pch_headers
  <QtCore/QObject> <QtCore/QString> <QtCore/QVariant> <QtCore/QList> <QtCore/QHash>
  <QtCore/QMap> <QtCore/QByteArray> <QtCore/QDebug> <QtCore/QLoggingCategory>
  <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QJsonObject> <QtCore/QJsonArray>
  <QtCore/QJsonDocument> <memory> <functional> <optional> <vector>)
target_precompile_headers(quillane_pch PUBLIC ${quillane_pch_headers})
# The precompiled header the targets of a folder reuse (quillane_harness_code() changes it).
set(QUILLANE_PCH quillane_pch)

# quillane_harness_code()
# The code of the calling folder and the folders below it tests the program and is not part of
# it (test programs, their support library, stand-ins, fixture builders). A sanitized build
# compiles it optimised with AddressSanitizer only: UndefinedBehaviorSanitizer's checks of the
# test programs' own code cost more compile time than the optimisation does, and most of the
# build is test programs. The program's libraries and applications keep both sanitizers, and every
# program links both runtimes, so a report from the program's code still fails the test. What
# UndefinedBehaviorSanitizer no longer sees is the tests' own code and the program's inline and
# template code instantiated only there. The folder's targets share a precompiled header made with
# the same flags (a header made with other sanitizer flags would be taken without a word).
if(QUILLANE_SANITIZE)
  add_library(quillane_harness_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  target_link_libraries(quillane_harness_pch PUBLIC quillane_options Qt5::Core)
  target_compile_options(quillane_harness_pch PRIVATE -fno-sanitize=undefined)
  target_precompile_headers(quillane_harness_pch PUBLIC ${quillane_pch_headers})
endif()
macro(quillane_harness_code)
  if(QUILLANE_SANITIZE)
    add_compile_options(-fno-sanitize=undefined)
    set(QUILLANE_PCH quillane_harness_pch)
  endif()
endmacro()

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
  target_precompile_headers(${target} REUSE_FROM ${QUILLANE_PCH})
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
    target_precompile_headers(${target} REUSE_FROM ${QUILLANE_PCH})
    # A test includes its own .moc, so the file automoc adds is all but empty; loading the
    # precompiled header for it cost more than the rest of its compile (about 200 of them).
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_LOGGING_RULES=;${ARG_ENV}"
    LABELS unit TIMEOUT 300 RESOURCE_GROUPS cpu:1)
endfunction()

# quillane_add_qml_tests(<runner> SOURCES <files>... [FOLDER <folder>] [DEPENDS <targets>...]
#                        [ENV <variables>...])
# A Qt Quick test runner built from SOURCES, and one test of the same name that runs every
# tst_*.qml of FOLDER (default: the calling folder; the runner looks in its subfolders too) in one
# process: the runner's start and its stand-ins are paid once, and a failing file is named in the
# output by its test case. Any other .qml file there must be a component (a name in upper case),
# so that a test file under another name cannot go unrun. ENV is added to the test's environment.
function(quillane_add_qml_tests runner)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;DEPENDS;ENV" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  get_filename_component(folder ${ARG_FOLDER} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE files RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.qml)
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    if(NOT name MATCHES "^(tst_.*|[A-Z].*)\\.qml$")
      message(FATAL_ERROR "${folder}/${file}: a QML test file is named tst_*.qml, a component "
                          "begins with a capital letter")
    endif()
  endforeach()
  add_executable(${runner} ${ARG_SOURCES})
  target_link_libraries(${runner} PRIVATE quillane_options Qt5::QuickTest Qt5::Quick Qt5::Test
    ${ARG_DEPENDS})
  target_compile_definitions(${runner} PRIVATE QUICK_TEST_SOURCE_DIR="${folder}")
  set_target_properties(${runner} PROPERTIES QUILLANE_QML_FOLDER "${folder}"
                                             QUILLANE_QML_ENV "${ARG_ENV}")
  quillane_add_qml_test(${runner} ${runner} INPUT ${folder})
endfunction()

# quillane_add_qml_test(<runner> <name> INPUT <file or folder> [ENV <variables>...])
# One more test of a runner of quillane_add_qml_tests(): INPUT (relative to the runner's folder)
# run once more, e.g. in another environment; ENV comes after the runner's own.
function(quillane_add_qml_test runner name)
  cmake_parse_arguments(ARG "" "INPUT" "ENV" ${ARGN})
  get_target_property(folder ${runner} QUILLANE_QML_FOLDER)
  get_target_property(runner_env ${runner} QUILLANE_QML_ENV)
  get_filename_component(input ${ARG_INPUT} ABSOLUTE BASE_DIR ${folder})
  set(environment QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES=)
  if(runner_env)
    list(APPEND environment ${runner_env})
  endif()
  list(APPEND environment ${ARG_ENV})
  add_test(NAME ${name} COMMAND ${runner} -input ${input})
  # Many files in one process: longer than most unit tests, so it starts before them.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS unit TIMEOUT 600
    COST 60 RESOURCE_GROUPS cpu:1)
endfunction()

# quillane_add_window_test(<name> LABEL <window|road> TIMEOUT <seconds> [SCREEN <WxHxD>]
#                          [MOSTLY_WAITS] [ENV <variables>...] COMMAND <command> [<args>...])
# A test on a virtual X server of its own (tests/support/scripts/xvfb-run-one picks a free display
# itself), so window tests run side by side like any other. Without Xvfb and xauth the test is
# not registered. MOSTLY_WAITS: see quillane_mostly_waits().
function(quillane_add_window_test name)
  cmake_parse_arguments(ARG "MOSTLY_WAITS" "LABEL;TIMEOUT;SCREEN" "ENV;COMMAND" ${ARGN})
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
  # A run with no recorded test times (a clean checkout, as in CI) starts the tests of the highest
  # cost first: window and road tests are the longest, so they start before the many short unit
  # tests instead of trailing them, and the waiting roads' waits overlap the rest.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;${ARG_ENV}"
    LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT} COST ${ARG_TIMEOUT})
  if(ARG_MOSTLY_WAITS)
    quillane_mostly_waits(${name})
  else()
    set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS cpu:1)
  endif()
endfunction()

# quillane_add_window_road(<name> SOURCES <files> TIMEOUT <seconds> [KEEP_QUICK_BACKEND]
#                          [MOSTLY_WAITS] [PARTS <part>...])
# A road through the whole program: tst_app_<name>, linked with the program's library, the fixture
# builder and the test support, run on a virtual X display with the stand-in on loopback; its
# pictures go to build/screens. The default scene graph draws unless KEEP_QUICK_BACKEND keeps the
# backend the test command sets. MOSTLY_WAITS: see quillane_mostly_waits(). PARTS: a long road
# runs as one test per part, tst_app_<name>_<part>, each the program run with that part's name
# (TestSupport::Road::walks()), so that parts run side by side; TIMEOUT is each part's.
function(quillane_add_window_road name)
  cmake_parse_arguments(ARG "KEEP_QUICK_BACKEND;MOSTLY_WAITS" "TIMEOUT" "SOURCES;PARTS" ${ARGN})
  set(target tst_app_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE quillane_options Quillane::App Quillane::FixtureSdk
    Quillane::TestSupport Qt5::Test)
  set(environment "QT_LOGGING_RULES=;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
  if(NOT ARG_KEEP_QUICK_BACKEND)
    string(APPEND environment ";QT_QUICK_BACKEND=")
  endif()
  set(waits "")
  if(ARG_MOSTLY_WAITS)
    set(waits MOSTLY_WAITS)
  endif()
  set(tests ${target})
  set(parts "")
  if(ARG_PARTS)
    set(tests "")
    foreach(part IN LISTS ARG_PARTS)
      list(APPEND tests ${target}_${part})
    endforeach()
    set(parts ${ARG_PARTS})
  else()
    set(parts "-")
  endif()
  foreach(test part IN ZIP_LISTS tests parts)
    set(part_argument "")
    if(ARG_PARTS)
      set(part_argument ${part})
    endif()
    quillane_add_window_test(${test} LABEL road TIMEOUT ${ARG_TIMEOUT} ENV "${environment}"
      ${waits} COMMAND $<TARGET_FILE:${target}> ${CMAKE_BINARY_DIR}/screens ${part_argument})
  endforeach()
endfunction()

# Processor slots: every test takes one slot of the resource "cpu" but those that spend most of
# their run waiting on the program's own timers, which take one of the resource "waits" instead.
# scripts/test offers as many processor slots as there are processors and a few waiting slots, and
# lets that many tests more run: a waiting test does not hold a processor the others could use,
# and the many parts of the waiting roads cannot fill every place while working tests queue.
# A plain `ctest -j N`, without the resource file, ignores the slots.
function(quillane_mostly_waits test)
  set_tests_properties(${test} PROPERTIES QUILLANE_MOSTLY_WAITS ON RESOURCE_GROUPS waits:1)
endfunction()

# quillane_label_tests()
# Labels unit every test of the calling folder that has no label yet: they need no display, and
# `ctest -L unit` runs them alone (window and road tests carry their own labels). Each takes its
# processor slot (quillane_mostly_waits()).
function(quillane_label_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} LABELS labels)
    if(NOT labels)
      set_tests_properties(${test} PROPERTIES LABELS unit)
    endif()
    get_test_property(${test} RESOURCE_GROUPS groups)
    get_test_property(${test} QUILLANE_MOSTLY_WAITS waits)
    if(NOT groups AND NOT waits)
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS cpu:1)
    endif()
  endforeach()
endfunction()

# quillane_targets_below(<folder> <variable>)
# Every target made in the folder and the folders below it, in the order they were read.
function(quillane_targets_below top variable)
  set(folders ${top})
  set(targets "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(sub DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${sub})
    get_property(made DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${made})
  endwhile()
  set(${variable} ${targets} PARENT_SCOPE)
endfunction()

# quillane_automoc_where_needed()
# Turns automoc off for every target of the tree none of whose sources (nor the header beside
# each source, which automoc also reads) names a moc macro: a run of automoc, and the compile of
# the empty file it writes, cost each such target time for nothing. Called once every folder has
# been read.
function(quillane_automoc_where_needed)
  quillane_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(type ${target} TYPE)
    if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(macros ${target} AUTOMOC_MACRO_NAMES)
    if(NOT macros)
      set(macros Q_OBJECT Q_GADGET Q_NAMESPACE Q_NAMESPACE_EXPORT)
    endif()
    list(APPEND macros Q_PLUGIN_METADATA)
    # A longer name that merely begins with one of them keeps automoc on: harmless.
    list(JOIN macros "|" pattern)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(files "")
    set(needed FALSE)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx|h|hpp|hxx)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${dir}/${source}")
      endif()
      string(FIND "${source}" "${CMAKE_BINARY_DIR}/" in_build)
      if(in_build EQUAL 0 OR NOT EXISTS "${source}")
        # Written during the build: what it will hold is not known yet.
        set(files "")
        set(needed TRUE)
        break()
      endif()
      list(APPEND files "${source}")
      if(source MATCHES "^(.*)\\.(cpp|cc|cxx)$")
        foreach(suffix .h .hpp .hxx _p.h)
          list(APPEND files "${CMAKE_MATCH_1}${suffix}")
        endforeach()
      endif()
    endforeach()
    foreach(file IN LISTS files)
      if(EXISTS "${file}")
        file(STRINGS "${file}" hits REGEX "${pattern}" LIMIT_COUNT 1)
        if(hits)
          set(needed TRUE)
          break()
        endif()
      endif()
    endforeach()
    if(NOT needed)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
