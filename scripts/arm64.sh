#!/usr/bin/env bash
# Cross-builds Velmo for 64-bit Arm Linux into build/arm64 and runs its tests under an emulator, after installing what
# is missing: the cross compiler, the emulator and the arm64 builds of the libraries in packages.txt. Further options
# go to ctest, for example -R city/. VELMO_JOBS limits the jobs of the build and of the tests.
#
# Left out are the drawing tests, platform/SceneRendererTest and platform/InterfaceRendererTest, and the window tests,
# app/WindowTest. The software renderer runs code that it generates for the processor, which the emulator translates
# once more, so that their pictures judge the emulator as much as the game: the multisampled one crashes inside that
# code. The window tests drive an X server in real time, which an emulated program keeps up with only on an idle
# machine. The headless runs of every scene's script, which draw their last frame, are kept.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

left_out='^(platform/(SceneRendererTest|InterfaceRendererTest)\.|app/WindowTest\.)'

install_missing() {
    scripts/install.sh game tests
    if ! command -v apt-get >/dev/null; then
        command -v aarch64-linux-gnu-g++ >/dev/null && command -v qemu-aarch64-static >/dev/null && return
        echo "This is not Debian: install an aarch64-linux-gnu cross compiler, qemu-aarch64-static and the arm64" \
            "builds of the libraries in scripts/packages.txt." >&2
        exit 1
    fi
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Run this as root, or install sudo." >&2; exit 1; }
        as_root=(sudo)
    fi

    local updated=false
    if [[ $'\n'$(dpkg --print-foreign-architectures)$'\n' != *$'\n'arm64$'\n'* ]]; then
        "${as_root[@]}" dpkg --add-architecture arm64
        "${as_root[@]}" apt-get update -qq
        updated=true
    fi

    # Libraries come in the target's build unless they are the same for every processor, which the host's own copy,
    # installed above, tells.
    local wanted=(crossbuild-essential-arm64 qemu-user-static) libraries package status
    mapfile -t libraries < <(awk '/^\[/ { next } /^lib/' scripts/packages.txt)
    for package in "${libraries[@]}"; do
        [[ $(dpkg-query --show --showformat='${Architecture}' "$package" 2>/dev/null) == all ]] ||
            wanted+=("$package:arm64")
    done

    local missing=()
    for package in "${wanted[@]}"; do
        status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
        [[ $status == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    if ! $updated; then
        "${as_root[@]}" apt-get update -qq
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing
# The toolchain is chosen once, when the folder is first configured.
toolchain=()
[[ -f build/arm64/CMakeCache.txt ]] || toolchain=(--toolchain cmake/aarch64-linux-gnu.cmake)
cmake -S . -B build/arm64 -G Ninja "${toolchain[@]}" --log-level=WARNING \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DVELMO_TESTS=ON ${CI:+-DVELMO_WERROR=ON}
cmake --build build/arm64 ${VELMO_JOBS:+--parallel "$VELMO_JOBS"}
echo "Left out under emulation: the drawing and window tests, $left_out"
# The slowest test takes under a minute under emulation, so one that takes minutes has hung.
ctest --test-dir build/arm64 --parallel "${VELMO_JOBS:-$(nproc)}" --timeout 300 --output-on-failure \
    --no-tests=error --exclude-regex "$left_out" "$@"
