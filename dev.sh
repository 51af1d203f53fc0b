#!/usr/bin/env bash
# Quorvane's one entry for developers and CI: installs what the build needs, builds, and runs
# the program or the tests.
#   ./dev.sh run    install, build, start Quorvane
#   ./dev.sh test   install, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev libgtest-dev libbenchmark-dev
          clang libclang-rt-14-dev fonts-dejavu-core fonts-liberation2 poppler-utils libcups2-dev cups
          printer-driver-cups-pdf)

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {  # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
}

run_tests() {  # run_tests DIR
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

case "${1:-}" in
run)
    install_packages
    build build
    exec build/bin/Quorvane
    ;;
test)
    install_packages
    build build
    run_tests build
    # A minute of fuzzing the evaluator, seeded from the case tables.
    fuzz/run.sh 60
    # Every test again under AddressSanitizer and UndefinedBehaviorSanitizer: any report fails
    # it. The setup tests preload their driver ahead of the sanitizer's runtime, which it allows.
    build build-sanitize -DQUORVANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ASAN_OPTIONS=verify_asan_link_order=0 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
