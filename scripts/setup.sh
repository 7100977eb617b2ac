#!/usr/bin/env bash
# Shared set-up for scripts/run and scripts/test: installs missing Debian packages, configures and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
# Precompiled headers are only cached with these relaxations.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
PACKAGES=(g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-webengine-dev
          qt6-webengine-dev-tools libgl-dev libicu-dev pkgconf libxcb1-dev fonts-liberation2 fonts-dejavu
          xvfb openbox xdotool xclip x11-utils imagemagick)
# The web page's browser is Qt WebEngine's Quick view: its QML modules are needed at run time, those of the dialogs
# and tooltips a page opens (Quick Controls, Layouts, Dialogs) too.
PACKAGES+=(qt6-declarative-dev qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick
           qml6-module-qtquick-window qml6-module-qtwebengine qml6-module-qtwebengine-controlsdelegates
           qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
           qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel)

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

# The stages run so far, one line each, for the summary at the end.
STAGE_LINES=()

# cpu_now: sets CPU_NOW to the user plus system time of every finished child process of this shell, in seconds.
# It runs in this shell, not in a command substitution, whose subshell would see only children of its own.
cpu_now() {
    local tmp
    tmp="$(mktemp)"
    times >"$tmp"
    CPU_NOW="$(awk 'NR == 2 { n = 0; for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); n += t[1] * 60 + t[2] }; print n }' "$tmp")"
    rm -f "$tmp"
}

# minutes SECONDS: a duration as 12m05s.
minutes() {
    awk -v s="$1" 'BEGIN { s = int(s + 0.5); printf "%dm%02ds", s / 60, s % 60 }'
}

# stage NAME COMMAND...: runs one step of the set-up or the checks in a subshell that stops at its first failing
# command, and prints how long it took on the clock and in processor time (on a machine of its own, a build on N
# cores takes about its processor time divided by N). Call it as a plain command, never in a condition: bash ignores
# a subshell's errexit there.
stage() {
    local name="$1"
    shift
    local start cpu rc errexit=0
    start="$(date +%s.%N)"
    cpu_now
    cpu="$CPU_NOW"
    echo "== $name"
    [[ $- == *e* ]] && errexit=1
    set +e
    (
        set -e
        "$@"
    )
    rc=$?
    [ "$errexit" -eq 0 ] || set -e
    cpu_now
    local line
    line="$(printf '%-24s %9s elapsed %9s CPU' "$name" \
        "$(minutes "$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')")" \
        "$(minutes "$(awk -v a="$cpu" -v b="$CPU_NOW" 'BEGIN { print b - a }')")")"
    [ "$rc" -eq 0 ] || line="$line  (failed)"
    STAGE_LINES+=("$line")
    echo "== $line"
    return "$rc"
}

# stage_summary: every stage's times, as the last lines of the log.
stage_summary() {
    [ "${#STAGE_LINES[@]}" -gt 0 ] || return 0
    echo "== Stages (on $(nproc) cores):"
    printf '==   %s\n' "${STAGE_LINES[@]}"
}

configure_preset() {
    cd "$ROOT"
    cmake --preset "$1" >/dev/null
}

build_preset() {
    local preset="$1"
    shift
    local targets=()
    [ "$#" -gt 0 ] && targets=(--target "$@")
    cd "$ROOT"
    cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
}

# configure_and_build PRESET [TARGET...]: every target of the preset unless some are named.
configure_and_build() {
    local preset="$1"
    shift
    stage "configure $preset" configure_preset "$preset"
    stage "build $preset" build_preset "$preset" "$@"
}
