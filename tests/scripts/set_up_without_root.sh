#!/usr/bin/env bash
# The scripts' set-up for a user who is not root and has no sudo: with a package missing it says so in one
# line and stops the script; with none missing it goes on. As root, it takes the part of such a user.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
missing=dudedi-no-such-package

command -v apt-get >/dev/null || exit 77 # without apt the set-up only names the packages

# A PATH with what the set-up uses, and no sudo; and the set-up itself, where such a user can read it
# even when the clone lies in a folder of root's own.
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
chmod 755 "$tools"
for tool in bash basename dirname dpkg-query apt-get; do
    ln -s "$(command -v "$tool")" "$tools/$tool"
done
mkdir "$tools/scripts"
cp "$root/scripts/common.sh" "$tools/scripts/"
chmod -R a+rX "$tools/scripts"

set_up() {
    local as_user=()
    ((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # shellcheck disable=SC2016 # expanded by the inner shell
    "${as_user[@]}" env -i PATH="$tools" bash -c \
        'set -e; source "$0/scripts/common.sh"; install_packages "$@"; echo "went on"' "$tools" "$@" 2>&1
}

failed=0
expect() {
    if [[ $2 != "$3" ]]; then
        printf '%s\n  expected: %s\n  actual:   %s\n' "$1" "$3" "$2"
        failed=1
    fi
}

said=$(set_up bash "$missing") && status=0 || status=$?
expect "status with a package missing" "$status" 1
expect "what it says" "$(wc -l <<<"$said")" 1
[[ $said == *"$missing"*root*sudo* && $said != *"went on"* ]] || expect "its line" "$said" "bash: ... $missing ... root ... sudo"

said=$(set_up bash) && status=0 || status=$?
expect "status with nothing missing" "$status" 0
expect "what it says with nothing missing" "$said" "went on"
exit $failed
