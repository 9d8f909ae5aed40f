# Shared build settings and the two helpers every library and test uses.

add_library(quillane_options INTERFACE)
target_compile_options(quillane_options INTERFACE -Wall -Wextra)
target_compile_definitions(quillane_options INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_JAVA_STYLE_ITERATORS
  QT_USE_QSTRINGBUILDER
  QT_DEPRECATED_WARNINGS)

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
# One static library per namespace; every .cpp/.h/.qrc of the folder (and of its subfolders listed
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
  add_library(${target} STATIC ${srcs})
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
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_LOGGING_RULES=;${ARG_ENV}"
    TIMEOUT 300)
endfunction()

# quillane_add_window_road(<name> SOURCES <files> TIMEOUT <seconds> [KEEP_QUICK_BACKEND])
# A road through the whole program: tst_app_<name>, linked with the program's library, the fixture
# builder and the test support, run on a virtual X display (one at a time) with the stand-in on
# loopback; its pictures go to build/screens. The default scene graph draws unless
# KEEP_QUICK_BACKEND keeps the backend the test command sets. Without xvfb-run only the program is
# built.
function(quillane_add_window_road name)
  cmake_parse_arguments(ARG "KEEP_QUICK_BACKEND" "TIMEOUT" "SOURCES" ${ARGN})
  set(target tst_app_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE quillane_options Quillane::App Quillane::FixtureSdk
    Quillane::TestSupport Qt5::Test)
  find_program(QUILLANE_XVFB_RUN xvfb-run)
  if(NOT QUILLANE_XVFB_RUN)
    return()
  endif()
  set(environment "QT_QPA_PLATFORM=xcb")
  if(NOT ARG_KEEP_QUICK_BACKEND)
    string(APPEND environment ";QT_QUICK_BACKEND=")
  endif()
  string(APPEND environment
    ";QT_LOGGING_RULES=;no_proxy=127.0.0.1,localhost;NO_PROXY=127.0.0.1,localhost")
  add_test(NAME ${target}
    COMMAND ${QUILLANE_XVFB_RUN} -a -s "-screen 0 1400x900x24"
            $<TARGET_FILE:${target}> ${CMAKE_BINARY_DIR}/screens)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}"
    RESOURCE_LOCK quillane_xvfb TIMEOUT ${ARG_TIMEOUT})
endfunction()
