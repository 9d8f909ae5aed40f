# {GUID}: world Tank
cmake_minimum_required(VERSION 3.16)
project(Tank LANGUAGES CXX)

set(CORVANE_SDK_PATH "${CMAKE_CURRENT_LIST_DIR}/../")
set(CORVANE_DOUBLE_PRECISION 0)
set(CORVANE_DEFINES "")
set(CORVANE_LIBRARY Corvane_x64)
set(CORVANE_DEBUG_ARGS [=[-data_path ../ -console_command "world_load \"Tank\""]=])

# Qt.
find_package(Qt6 QUIET COMPONENTS Core Widgets Gui)
if (NOT Qt6_FOUND)
	find_package(Qt5 QUIET COMPONENTS Core Gui Widgets)
endif ()

if (Qt6_FOUND)
	message(STATUS "${PROJECT_NAME} configured with Qt version ${Qt6_VERSION}.")
elseif (Qt5_FOUND)
	message(STATUS "${PROJECT_NAME} configured with Qt version ${Qt5_VERSION}.")
else ()
	message(FATAL_ERROR "${PROJECT_NAME} configured with errors: Qt not found")
endif ()

set(CMAKE_AUTOMOC TRUE)
set(CMAKE_AUTOUIC TRUE)
set(CMAKE_AUTORCC TRUE)

if (UNIX)
	find_package(X11 REQUIRED)
endif()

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
target_link_libraries(corvane_app INTERFACE
	$<$<BOOL:${Qt6_FOUND}>:Qt6::Core Qt6::Gui Qt6::Widgets>
	$<$<BOOL:${Qt5_FOUND}>:Qt5::Core Qt5::Gui Qt5::Widgets>
	$<$<BOOL:${UNIX}>:X11::X11>)
