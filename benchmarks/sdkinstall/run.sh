#!/bin/sh
# Builds the SDK install benchmark in the build folder and runs it on a virtual display.
#   benchmarks/sdkinstall/run.sh [--size <bytes>] [--passive-frames]
set -eu
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${QUILLANE_BUILD_DIR:-$ROOT/build}"
cmake --build "$BUILD" --target bench_sdkinstall >/dev/null
unset QT_QUICK_BACKEND
export QT_QPA_PLATFORM=xcb no_proxy=127.0.0.1,localhost NO_PROXY=127.0.0.1,localhost
exec xvfb-run -a -s "-screen 0 1400x900x24" "$BUILD/benchmarks/sdkinstall/bench_sdkinstall" "$@"
