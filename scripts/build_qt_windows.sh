#!/usr/bin/env bash
# Cross-builds a static Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source, the
# same version as the Linux Qt whose moc, rcc and uic it uses, and keeps it in a per-machine
# cache outside the clone, so later runs and later clones reuse it.
#   scripts/build_qt_windows.sh         builds it when the cache lacks it
#   scripts/build_qt_windows.sh --key   prints the cache folder it would use, builds nothing
# The last line printed is the installed Qt's folder.
#
# The folder is named by Qt's version and a digest of everything that shapes the result (the
# configure options, the toolchain file, the compiler's version). Qt is installed into a
# temporary folder and renamed into place only once complete, so a folder that exists is whole;
# a build that stopped halfway leaves nothing that a later run could take for Qt (a later run of
# the same key resumes its compilation instead of starting again).
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
toolchain=$project/cmake/toolchains/mingw-w64-x86_64.cmake
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tarvo/qt-windows

# The host Qt gives the tools (moc, rcc, uic, lrelease), which must be of the very same version.
if ! host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || [ -z "$host_version" ]; then
    echo "error: Debian's qt6-base-dev is not installed (scripts/setup.sh installs it)" >&2
    exit 1
fi
qt_version=${host_version%%+*}
qt_version=${qt_version#*:}
compiler=x86_64-w64-mingw32-g++-posix
if ! compiler_version=$("$compiler" -dumpfullversion 2>/dev/null); then
    echo "error: $compiler is missing (Debian package g++-mingw-w64-x86-64-posix)" >&2
    exit 1
fi

# Only what the window and its tests need. Why some are set as they are:
#  - OpenGL is turned off through its input: the feature alone leaves dynamic OpenGL on, and the
#    windows platform plugin then does not compile without it.
#  - tabletevent is off because Debian's source leaves out src/3rdparty/wintab.
#  - FreeType stays on (the offscreen platform, which the tests use, draws text with it), and so
#    does JPEG (the artwork generator writes JPEG); direct2d stays on (off, the plugin does not link).
#  - Every third-party library is Qt's bundled copy: the MinGW sysroot has none of them.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DINPUT_opengl=no
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_jpeg=ON
    -DFEATURE_png=ON
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)

key_text=$(
    printf 'qt6-base %s\ncompiler %s %s\n' "$host_version" "$compiler" "$compiler_version"
    printf '%s\n' "${options[@]}"
    echo "toolchain:"
    cat "$toolchain"
)
digest=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
prefix=$cache_root/qt-$qt_version-$digest

if [ "${1:-}" = --key ]; then
    echo "$prefix"
    exit 0
fi

complete() {
    [ -f "$1/tarvo-qt-key.txt" ] && [ "$(cat "$1/tarvo-qt-key.txt")" = "$key_text" ] &&
        [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ]
}

mkdir -p "$cache_root"
# Two runs at once (two clones' tests) build it once: the second waits for the first.
exec 9>"$cache_root/.lock"
if ! flock -n 9; then
    echo "-- another build of Qt for Windows is running; waiting for it" >&2
    flock 9
fi

if complete "$prefix"; then
    echo "-- Qt $qt_version for Windows is in the cache" >&2
    echo "$prefix"
    exit 0
fi
# A folder of this name that is not whole came from something else: it is never used.
rm -rf "$prefix"

# A build of the same key that was stopped (a run cut short, a machine switched off) is taken
# up where it stopped: its sources and configuration are kept, and ninja recompiles whatever it
# had not finished. Any other leftover is removed (no other build runs while the lock is held).
work=
for old in "$cache_root"/work.*; do
    [ -d "$old" ] || continue
    if [ -z "$work" ] && [ -f "$old/tarvo-qt-key.txt" ] &&
        [ "$(cat "$old/tarvo-qt-key.txt")" = "$key_text" ] && [ -f "$old/build/build.ninja" ]; then
        work=$old
    else
        rm -rf "$old"
    fi
done
logs=$cache_root/logs
mkdir -p "$logs"
started=$SECONDS
if [ -n "$work" ]; then
    echo "-- taking up the stopped build of Qt $qt_version for Windows in $work" >&2
else
    work=$(mktemp -d "$cache_root/work.XXXXXX")
    # The logs outlive the work folder, so a failed build can be read afterwards.
    rm -f "$logs"/*.log
    echo "-- fetching Debian's qt6-base $host_version source" >&2
    (
        cd "$work"
        bash "$project/scripts/add_debian_sources.sh" qt6-base >&2
        apt-get source --only-source "qt6-base=$host_version" >"$logs/source.log" 2>&1 || {
            cat "$logs/source.log" >&2
            exit 1
        }
    )
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    if [ ! -f "$source_dir/CMakeLists.txt" ]; then
        echo "error: Debian's qt6-base source did not unpack in $work" >&2
        exit 1
    fi
    echo "-- configuring Qt $qt_version for Windows" >&2
    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$work/install" \
        "${options[@]}" >"$logs/configure.log" 2>&1 || {
        tail -n 60 "$logs/configure.log" >&2
        echo "error: Qt for Windows did not configure (whole log: $logs/configure.log)" >&2
        exit 1
    }
    # Only now is the folder one that a later run may take up.
    printf '%s\n' "$key_text" >"$work/tarvo-qt-key.txt"
fi
install_dir=$work/install
echo "-- compiling (about 40 minutes on 2 free cores; $((SECONDS - started)) s so far)" >&2
if ! cmake --build "$work/build" >>"$logs/build.log" 2>&1; then
    grep -E -B2 -A20 'FAILED|error:' "$logs/build.log" | head -n 80 >&2
    echo "error: Qt for Windows did not compile (whole log: $logs/build.log)" >&2
    exit 1
fi
rm -rf "$install_dir"
cmake --install "$work/build" >"$logs/install.log" 2>&1 || {
    tail -n 40 "$logs/install.log" >&2
    exit 1
}
printf '%s\n' "$key_text" >"$install_dir/tarvo-qt-key.txt"
if ! complete "$install_dir"; then
    echo "error: the installed Qt for Windows lacks lib/cmake/Qt6/qt.toolchain.cmake" >&2
    exit 1
fi
mv "$install_dir" "$prefix"
rm -rf "$work"
echo "-- Qt $qt_version for Windows built in $((SECONDS - started)) s by this run ($(du -sh "$prefix" | cut -f1))" >&2
echo "$prefix"
