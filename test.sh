#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests; "./test.sh asan" does so under the sanitizers.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

preset=${1:-release}
if [[ $preset != release && $preset != asan ]]; then
    echo "usage: $0 [asan]" >&2
    exit 2
fi

build "$preset" all
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)"
