#!/usr/bin/env bash
# Builds the Windows program folder from this Linux machine: Qt for Windows first where the
# per-machine cache lacks it (scripts/build_qt_windows.sh), then the whole project cross-built
# with MinGW-w64 and linked statically, its tests included, then the program folder
# (tarvo.exe, tarvo-translate.exe, their data files and the licences).
#   scripts/build_windows.sh [BUILD_FOLDER]      (build-windows by default)
# The last line printed is the program folder's absolute path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}

if ! qt_line=$(bash scripts/build_qt_windows.sh | tail -n 1) || [ ! -d "$qt_line" ]; then
    echo "error: Qt for Windows could not be built" >&2
    exit 1
fi
qt=$qt_line

# There is no giflib built for MinGW: the build compiles Debian's sources of it.
if ! compgen -G "build-deps/giflib-*/gif_lib.h" >/dev/null; then
    bash scripts/fetch_giflib_source.sh build-deps >&2
fi

# A folder configured before with another toolchain (the build without the window, or another
# Qt) cannot be switched over: it is made afresh.
toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
if [ -f "$build/CMakeCache.txt" ] &&
    [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$toolchain" ]; then
    echo "-- $build was configured with another toolchain; starting it afresh" >&2
    rm -rf "$build"
fi

# Qt's own toolchain file wraps the project's MinGW one: it is what makes the static Qt and its
# host tools (moc, rcc, uic, lrelease from the Linux Qt) known to the build.
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_WITH_QT=ON >&2
cmake --build "$build" >&2

# The program folder is made afresh, so nothing a test run left in bin/ (a rewritten
# setting.ini) is delivered.
program=$build/program
rm -rf "$program"
cmake --install "$build" --prefix "$program" --strip >&2
for file in tarvo.exe tarvo-translate.exe indonesia0.dic lampung0.dic setting.ini; do
    if [ ! -f "$program/$file" ]; then
        echo "error: $file is missing from the Windows program folder" >&2
        exit 1
    fi
done
realpath "$program"
