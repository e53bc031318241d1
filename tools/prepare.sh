# What ./play and ./test share. They source this from the project's root.

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: make sure that the likes of packages.txt are installed."
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing the missing Debian packages: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        echo "This uses sudo, which may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [options for cmake --build]
build() {
    echo "Building. The first time takes some minutes."
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --parallel "$(nproc)" --preset "$@"
}
