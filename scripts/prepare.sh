# shellcheck shell=bash
# What play, test, bench and .ci/run share. They source it.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages SECTION...: prints the packages in these sections of the list.
packages() {
    awk -v wanted=" $* " '
        /^\[/ { taken = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taken && /^[a-z]/ { print $1 }' "$root/scripts/packages.txt"
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# install_missing SECTION...
install_missing() {
    [[ -z ${LEGWORK_SKIP_PACKAGES:-} ]] || return 0
    local package missing=() as_root=()
    for package in $(packages "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        echo "Legwork installs its packages only on Debian 12. Install your system's equivalents of" >&2
        printf '    %s\n' "${missing[@]}" >&2
        echo "and run this command again with LEGWORK_SKIP_PACKAGES=1." >&2
        exit 1
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# One compiler to a core, but no more of them than there are gigabytes of memory.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1e6); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo
}

# build PRESET TARGET: standard output is left to the program that runs afterwards.
build() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
    cmake --build "$root/build/$1" --target "$2" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" >&2
}
