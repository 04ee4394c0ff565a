#!/usr/bin/env bash
# Installs what is missing, builds, and measures how light and fast the game is. It takes a few minutes,
# and wants a machine that is otherwise idle.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages "${build_packages[@]}" "${benchmark_packages[@]}"
build release benchmarks
run_python "$root/benchmarks/figures.py"
