#!/usr/bin/env bash
# Shared set-up for scripts/run and scripts/test: installs missing Debian packages, configures and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-webengine-dev
          qt6-webengine-dev-tools libgl-dev fonts-liberation2 fonts-dejavu
          xvfb openbox xdotool xclip x11-utils imagemagick)

missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

install_packages() {
    local missing
    missing="$(missing_packages)"
    [ -z "$missing" ] && return 0
    echo "Installing missing packages: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null
}

# configure_and_build PRESET [TARGET...]: every target of the preset unless some are named.
configure_and_build() {
    local preset="$1"
    shift
    export CCACHE_BASEDIR="$ROOT"
    export CCACHE_NOHASHDIR=1
    # Precompiled headers are only cached with these relaxations.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    cd "$ROOT"
    cmake --preset "$preset" >/dev/null
    local targets=()
    [ "$#" -gt 0 ] && targets=(--target "$@")
    cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
}
