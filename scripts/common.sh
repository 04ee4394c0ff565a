# shellcheck shell=bash disable=SC2034
# Set-up and building, shared by play.sh, test.sh, benchmark.sh and .ci/run. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12's names for all that the build needs: tools, libraries, the assets' tools, the tests.
build_packages=(
    g++ cmake ninja-build
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libasio-dev nlohmann-json3-dev libtsl-ordered-map-dev libpugixml-dev zlib1g-dev
    python3 python3-pil librsvg2-bin sox libsox-fmt-mp3 fontconfig fonts-roboto-unhinted fonts-roboto-slab
    libgtest-dev libgmock-dev libbenchmark-dev
)

# What the clang preset builds with besides.
clang_packages=(clang)

# What scripts/desktop.py needs to work the real game, and what only .ci/run and benchmark.sh need besides.
desktop_packages=(xvfb libxtst6)
ci_packages=("${desktop_packages[@]}" "${clang_packages[@]}" clang-format cppcheck)
benchmark_packages=("${desktop_packages[@]}" iproute2)
# fuzz.sh builds with clang's libFuzzer; llvm measures the coverage.
fuzz_packages=("${build_packages[@]}" "${clang_packages[@]}" libclang-rt-14-dev llvm)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
    [[ $(dpkg-query --show --showformat '${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the named packages that are missing, as root or through sudo, with one apt-get update
# and one apt-get install; without either it names them all in one line and stops the script. Without apt
# it can only name them. A script calls it once, with all that it will need, before it builds anything.
install_packages() {
    local package needed=() missing=()
    local -A named=()
    for package in "$@"; do
        [[ -v named[$package] ]] && continue
        named[$package]=1
        needed+=("$package")
        is_installed "$package" || missing+=("$package")
    done
    if ! command -v apt-get >/dev/null; then
        echo "This needs your system's counterparts of these Debian packages: ${needed[*]}" >&2
        return
    fi
    if ((${#missing[@]} > 0)); then
        if ((EUID != 0)) && ! command -v sudo >/dev/null; then
            echo "$0: these packages are missing: ${missing[*]}. Run it once as root, or install sudo." >&2
            exit 1
        fi
        echo "Installing: ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
    fi
}

# build PRESET TARGET brings the target up to date in build/PRESET, once the packages are installed.
build() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
    cmake --build "$root/build/$1" --target "$2"
}

# Runs a script that imports scripts/desktop.py, in the interpreter that sees the python3-pil package.
run_python() {
    PYTHONPATH=$root/scripts /usr/bin/python3 -B "$@"
}
