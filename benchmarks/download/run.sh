#!/bin/sh
# Builds the download benchmark with the libraries it needs, in its own build folder, and runs it.
#   benchmarks/download/run.sh [--size <bytes>]
set -eu
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${QUILLANE_BENCH_BUILD_DIR:-$ROOT/build-bench}"
SRC="$BUILD/source"
mkdir -p "$SRC"
# A source tree of links, so that only these libraries are configured.
for d in src cmake tools benchmarks; do ln -sfn "$ROOT/$d" "$SRC/$d"; done
cat > "$SRC/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(DownloadBenchmark LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_AUTOMOC ON)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Network Qml)
find_package(tl-expected REQUIRED)
find_package(pugixml REQUIRED)
include(cmake/Quillane.cmake)
foreach(lib base utils network rest)
  add_subdirectory(src/internal/${lib})
endforeach()
add_subdirectory(benchmarks/download)
CMAKE
cmake -S "$SRC" -B "$BUILD/out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD/out" --target bench_download >/dev/null
exec "$BUILD/out/benchmarks/download/bench_download" "$@"
