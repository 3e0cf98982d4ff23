#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then configures and builds.
#   bash scripts/setup.sh [--no-build]
# --no-build stops after the packages and giflib's sources (the test command builds its trees
# itself, side by side).
set -euo pipefail
cd "$(dirname "$0")/.."
build=1
case ${1:-} in
    "") ;;
    --no-build) build=0 ;;
    *) echo "usage: bash scripts/setup.sh [--no-build]" >&2; exit 2 ;;
esac

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libgif-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 xvfb xauth xdotool xclip fonts-dejavu-core fonts-dejavu-extra clang-format time
    desktop-file-utils appstream libxml2-utils shared-mime-info man-db bash-completion
    dpkg-dev file fakeroot lintian ccache
    g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis procps
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Windows cross build compiles giflib from Debian's source package, there being no giflib
# built for MinGW; without it the pictures' layers (surface, ribbon) would drop out of that build.
if ! compgen -G "build-deps/giflib-*/gif_lib.h" >/dev/null; then
    bash scripts/fetch_giflib_source.sh build-deps
fi

# The build compiles through ccache (cmake/TarvoCompilerCache.cmake), so unchanged files,
# here or in another clone on this machine, come from the cache.
((build)) || exit 0
cmake --preset normal
cmake --build --preset normal
