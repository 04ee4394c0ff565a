#!/usr/bin/env bash
# The set-up for a user who is not root and has no sudo. With a package missing, the shared set-up says so in
# one line and stops the script; with none missing it goes on. On a system with nothing installed yet, each
# script and form names all that it will need in one line, which begins with the script's name as typed, and
# stops before it installs or builds anything. As root, it takes the part of such a user.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
missing=dudedi-no-such-package

command -v apt-get >/dev/null || exit 77 # without apt the set-up only names the packages

# shellcheck source=../../scripts/common.sh
source "$here/scripts/common.sh" # for the lists of packages

# The scripts, where such a user can read them even when the clone lies in a folder of root's own; a PATH
# with what the set-up uses, and no sudo; and a PATH like it on a system where dpkg knows no package, and
# where apt-get must not be reached.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
clone=$scratch/clone tools=$scratch/tools bare=$scratch/bare
mkdir "$clone" "$clone/scripts" "$clone/.ci" "$tools" "$bare"
cp "$here"/{play.sh,test.sh,benchmark.sh,fuzz.sh} "$clone/"
cp "$here/scripts/common.sh" "$clone/scripts/"
cp "$here/.ci/run" "$clone/.ci/"
for tool in bash dirname dpkg-query apt-get; do
    ln -s "$(command -v "$tool")" "$tools/$tool"
done
for tool in bash dirname; do
    ln -s "$(command -v "$tool")" "$bare/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$bare/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran: $*"\nexit 1\n' >"$bare/apt-get"
chmod -R a+rX "$scratch"
chmod a+x "$bare/dpkg-query" "$bare/apt-get"

# Runs the command in the clone as such a user, with nothing but the PATH given, and prints all it says.
as_such_a_user() {
    local path=$1 as_user=()
    ((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    (cd "$clone" && "${as_user[@]}" env -i PATH="$path" "${@:2}" 2>&1)
}

failed=0
expect() {
    if [[ $2 != "$3" ]]; then
        printf '%s\n  expected: %s\n  actual:   %s\n' "$1" "$3" "$2"
        failed=1
    fi
}

# shellcheck disable=SC2016 # expanded by the inner shell
set_up='set -e; source scripts/common.sh; install_packages "$@"; echo "went on"'

said=$(as_such_a_user "$tools" bash -c "$set_up" set-up bash "$missing") && status=0 || status=$?
expect "status with a package missing" "$status" 1
expect "what it says" "$(wc -l <<<"$said")" 1
[[ $said == *"$missing"*root*sudo* && $said != *"went on"* ]] || expect "its line" "$said" "set-up: ... $missing ... root ... sudo"

said=$(as_such_a_user "$tools" bash -c "$set_up" set-up bash) && status=0 || status=$?
expect "status with nothing missing" "$status" 0
expect "what it says with nothing missing" "$said" "went on"

# The packages of the lists named, each once, sorted.
packages_of() {
    local list
    for list; do
        list="${list}[@]"
        printf '%s\n' "${!list}"
    done | sort -u
}

# expect_script COMMAND LIST...: on the bare system, the command names the packages of those lists, and
# nothing else, in one line.
expect_script() {
    local command=$1 said status words
    read -ra words <<<"$command"
    said=$(as_such_a_user "$bare" "${words[@]}") && status=0 || status=$?
    expect "$command: status" "$((status != 0))" 1
    expect "$command: lines said" "$(wc -l <<<"$said")" 1
    local start="${words[0]}: these packages are missing: " end=". Run it once as root, or install sudo."
    if [[ $said == "$start"*"$end" ]]; then
        local named=${said#"$start"}
        named=${named%"$end"}
        expect "$command: what it names" "$(xargs -n 1 <<<"$named" | sort -u | xargs)" \
            "$(packages_of "${@:2}" | xargs)"
        expect "$command: names each once" "$(wc -w <<<"$named")" "$(packages_of "${@:2}" | wc -l)"
    else
        expect "$command: its line" "$said" "$start...$end"
    fi
}

expect_script "./play.sh" build_packages
expect_script "./test.sh" build_packages
expect_script "./test.sh asan" build_packages
expect_script "./test.sh clang" build_packages clang_packages
expect_script "./benchmark.sh" build_packages benchmark_packages
expect_script "./fuzz.sh" fuzz_packages
expect_script "./fuzz.sh 10" fuzz_packages
expect_script "./fuzz.sh --merge" fuzz_packages
expect_script "./fuzz.sh --coverage" fuzz_packages
expect_script ".ci/run" build_packages ci_packages fuzz_packages
exit $failed
