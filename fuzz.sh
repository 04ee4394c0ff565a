#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS (30 unless given) on its corpus, all at once, or only
# the TARGETs named.
# "./fuzz.sh --merge [CAPTURE]" instead minimises what the last run found, with the seeds, into fuzz/corpus;
# "./fuzz.sh --coverage" tells how much of the network's and the store's code the corpora reach.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

usage() {
    echo "usage: $0 [SECONDS [TARGET...] | --merge [CAPTURE] | --coverage]" >&2
    exit 2
}

mode=${1:-30}
if [[ $mode != --coverage && $mode != --merge ]]; then
    seconds=$mode
    [[ $seconds =~ ^[1-9][0-9]*$ ]] || usage # libFuzzer takes 0 for no limit
fi

install_packages "${fuzz_packages[@]}"
build fuzz fuzzers
cd "$root"
fuzzers=build/fuzz/fuzzers
work=build/fuzz/work
targets=()
for target in "$fuzzers"/*Fuzz; do
    targets+=("$(basename "$target")")
done

# with_scratch TARGET COMMAND... runs the command with the target's scratch folders in its work folder:
# libFuzzer ends a target by exit, and a crash or Ctrl-C ends it without any tidying up, so they may not lie
# in the system's temporary folder.
with_scratch() {
    local scratch=$PWD/$work/$1/tmp
    mkdir -p "$scratch"
    TMPDIR=$scratch "${@:2}"
}

# Each target gets a copy of its corpus to grow, and names what it finds after itself.
run() {
    local target=$1 seconds=$2
    mkdir -p "$work/$target/corpus"
    cp -r "fuzz/corpus/$target/." "$work/$target/corpus/" 2>/dev/null || true
    with_scratch "$target" "$fuzzers/$target" -max_total_time="$seconds" -timeout=60 -dict=fuzz/fuzz.dict \
        -artifact_prefix="$work/$target/" "$work/$target/corpus" >"$work/$target/log" 2>&1
}

# "./fuzz.sh --merge CAPTURE" takes the seeds from a folder of captured traffic besides the examples.
merge() {
    local seeds=$work/seeds
    rm -rf "$seeds"
    run_python fuzz/seeds.py "$seeds" "$@"
    for target in "${targets[@]}"; do
        local merged=$work/$target/merged
        rm -rf "$merged"
        mkdir -p "$seeds/$target" "$work/$target/corpus" "$merged"
        with_scratch "$target" "$fuzzers/$target" -merge=1 -merge_control_file="$merged.control" "$merged" \
            "fuzz/corpus/$target" "$work/$target/corpus" "$seeds/$target" >"$work/$target/merge.log" 2>&1
        rm -rf "$merged.picked"
        echo "$target: $(run_python fuzz/minimise.py "$merged.control" "$merged.picked")"
        rm -rf "fuzz/corpus/$target"
        mv "$merged.picked" "fuzz/corpus/$target"
    done
}

# Runs every input of the corpora, and those that the last runs found, once.
coverage() {
    build fuzz-coverage fuzzers
    local measured=build/fuzz-coverage/fuzzers profiles=build/fuzz-coverage/profiles objects=()
    rm -rf "$profiles"
    mkdir -p "$profiles"
    for target in "${targets[@]}"; do
        mkdir -p "$work/$target/corpus"
        LLVM_PROFILE_FILE="$profiles/$target.profraw" with_scratch "$target" "$measured/$target" -runs=0 \
            "fuzz/corpus/$target" "$work/$target/corpus" >"$profiles/$target.log" 2>&1
        objects+=(-object "$measured/$target")
    done
    llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/all.profdata"
    llvm-cov report -instr-profile "$profiles/all.profdata" "${objects[@]:1}" src/Play/P2PLAN \
        src/Rules/Settings/LocalStore.cpp src/Engine/Platform/StoreFile.cpp
}

if [[ $mode == --coverage ]]; then
    coverage
    exit
fi
if [[ $mode == --merge ]]; then
    shift
    merge "$@"
    exit
fi
if (($# > 1)); then
    targets=("${@:2}")
    for target in "${targets[@]}"; do
        [[ -x $fuzzers/$target ]] || { echo "$0: no fuzz target $target" >&2; usage; }
    done
fi

pids=()
for target in "${targets[@]}"; do
    rm -rf "${work:?}/$target"
    run "$target" "$seconds" &
    pids+=($!)
done
failed=0
for index in "${!targets[@]}"; do
    target=${targets[$index]}
    if wait "${pids[$index]}"; then
        echo "$target: $(grep -E '^Done [0-9]+ runs' "$work/$target/log")"
    else
        failed=1
        echo "$target FAILED:"
        # A log may hold neither, as when the target died before libFuzzer started.
        grep -E '^(==[0-9]+== ?ERROR|SUMMARY|Property broken|Escaped|Unreadable)' "$work/$target/log" |
            head -5 || true
        grep -E 'Test unit written to' "$work/$target/log" |
            sed "s|^.*written to \(.*\)|  reproducer: \1 (replay: $fuzzers/$target \1)|" || true
        echo "  whole log: $work/$target/log"
    fi
done
exit "$failed"
