#!/bin/sh
# Builds the SDK install benchmark in the build folder and runs it on a virtual display.
#   benchmarks/sdkinstall/run.sh [--size <bytes>] [--passive-frames]
set -eu
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${QUILLANE_BUILD_DIR:-$ROOT/build}"
cmake --build "$BUILD" --target bench_sdkinstall >/dev/null
# The default scene graph backend unless told otherwise (QUILLANE_BENCH_QUICK_BACKEND=software).
if [ -n "${QUILLANE_BENCH_QUICK_BACKEND:-}" ]; then export QT_QUICK_BACKEND="$QUILLANE_BENCH_QUICK_BACKEND"; else unset QT_QUICK_BACKEND; fi
export QT_QPA_PLATFORM=xcb no_proxy=127.0.0.1,localhost NO_PROXY=127.0.0.1,localhost
exec xvfb-run -a -s "-screen 0 1400x900x24" "$BUILD/benchmarks/sdkinstall/bench_sdkinstall" "$@"
