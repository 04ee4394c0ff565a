#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests; "./test.sh asan" does so under the sanitizers,
# "./test.sh clang" with clang in place of g++.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

preset=${1:-release}
packages=("${build_packages[@]}")
case $preset in
    release | asan) ;;
    clang) packages+=("${clang_packages[@]}") ;;
    *)
        echo "usage: $0 [asan | clang]" >&2
        exit 2
        ;;
esac

install_packages "${packages[@]}"
build "$preset" all
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)"
