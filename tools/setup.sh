#!/usr/bin/env bash
# Installs what is missing, builds, and then either starts the Standalone app
# (`app`) or runs every test through CTest (`test`), in a normal (Release)
# build and in an unoptimised (Debug) one with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-}
jobs=$(nproc)

packages=(
    cmake make g++ pkg-config git ccache
    juce-modules-source
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-inconsolata
    libasound2-dev libfreetype-dev libfontconfig1-dev
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev libxext-dev
    libflac-dev libvorbis-dev libogg-dev
    xvfb xauth
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() { # build dir, build type, extra cmake arguments...
    local dir=$1 type=$2
    shift 2
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
    cmake --build "$dir" -j "$jobs"
}

# JUCE asks gsettings for the desktop theme through fork and exec, and
# allocates between the two; under AddressSanitizer the child can deadlock
# in the allocator and spin on after its test has passed. The run therefore
# gets a process group of its own (job control puts a background job in
# one), and whatever is left in that group when CTest ends is ended with it:
# the tests' own children and an Xvfb of xvfb-run, never a program that
# someone started from the build folder elsewhere.
run_tests() { # build dir
    local runner=() status=0 group
    # Test processes connect and disconnect in parallel; a server that resets
    # whenever its last client leaves drops the connections made meanwhile.
    [ -z "${DISPLAY:-}" ] && runner=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
    set -m
    "${runner[@]}" ctest --test-dir "$1" --output-on-failure -j "$jobs" </dev/null &
    group=$!
    set +m
    # Outside the terminal's foreground group the run no longer sees Ctrl-C.
    trap 'kill -KILL -- -"$group" 2>/dev/null; exit 130' INT TERM HUP
    wait "$group" || status=$?
    trap - INT TERM HUP
    kill -KILL -- -"$group" 2>/dev/null || true
    return "$status"
}

case "$mode" in
    app)
        install_missing
        configure_and_build "$root/build/release" Release
        mkdir -p "$HOME/.vst3"
        rm -rf "$HOME/.vst3/Nimbrel.vst3"
        cp -r "$root/build/release/Nimbrel_artefacts/Release/VST3/Nimbrel.vst3" "$HOME/.vst3/"
        app="$root/build/release/Nimbrel_artefacts/Release/Standalone/Nimbrel"
        # The app draws through X11 (XWayland included); without a display
        # it could only crash.
        if [ -z "${DISPLAY:-}" ]; then
            echo "The VST3 is installed in $HOME/.vst3. No X display (DISPLAY is not set): start $app where there is one." >&2
            exit 1
        fi
        exec "$app"
        ;;
    test)
        install_missing
        configure_and_build "$root/build/release" Release
        run_tests "$root/build/release"
        configure_and_build "$root/build/sanitize" Debug -DNIMBREL_SANITIZE=ON -DNIMBREL_BUILD_BENCHMARKS=OFF
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            run_tests "$root/build/sanitize"
        ;;
    *)
        echo "usage: $0 app|test" >&2
        exit 2
        ;;
esac
