# Shared by ./run, ./check and CI. Source it from the project's root.

fail() {
    echo "zelk: $*" >&2
    exit 1
}

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian or a relative of it; packages.txt lists what to install"

    local section package missing=()
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^$/{/^[a-z]/p}" packages.txt); do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

# build PRESET [TARGET...]: configures and builds build/PRESET.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "could not configure build/$preset"
    cmake --build "build/$preset" ${1:+--target "$@"} || fail "could not build build/$preset"
}
