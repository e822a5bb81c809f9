# Shared by ./play and ./check; runs in the project's root.

# Installs whatever of packages.txt is missing. Without apt it can only say what is needed.
install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system, so nothing is installed for you. If the build fails, it lacks your" >&2
        echo "system's equivalent of one of these: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    echo "Installing with ${as_root[*]} apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    local werror=OFF said
    [[ -z ${CI:-} ]] || werror=ON
    # Only CMake's running commentary names a missing library, so all of it is shown when it fails.
    if ! said=$(cmake --preset "$1" -DVELLOMOOR_WERROR=$werror 2>&1); then
        echo "$said" >&2
        return 1
    fi
    cmake --build --preset "$1" --target "${2:-all}"
}
