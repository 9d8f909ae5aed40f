# {GUID}: world My Game
cmake_minimum_required(VERSION 3.16)
project(My\ Game LANGUAGES CXX)

set(CORVANE_SDK_PATH "${CMAKE_CURRENT_LIST_DIR}/../")
set(CORVANE_DOUBLE_PRECISION 1)
set(CORVANE_DEFINES "-DCORVANE_DOUBLE")
set(CORVANE_LIBRARY Corvane_double_x64)
set(CORVANE_DEBUG_ARGS [=[-data_path ../ -console_command "world_load \"My Game\""]=])

set(PROJECT_SOURCES
		${CMAKE_CURRENT_LIST_DIR}/main.cpp
)

foreach(source IN LISTS PROJECT_SOURCES)
	if (NOT EXISTS "${source}")
		message(FATAL_ERROR "Listed source is missing: ${source}")
	endif ()
endforeach ()
list(LENGTH PROJECT_SOURCES source_count)
message(STATUS "Sources: ${source_count}")

add_library(corvane_app INTERFACE)
target_link_libraries(corvane_app INTERFACE)
