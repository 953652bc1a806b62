# Shared by ./play and ./check, which source it from the project's root.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()
    for package in $(grep -v '^#' tools/setup/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_fonts() {
    [ package-lock.json -nt node_modules/.package-lock.json ] || return 0
    echo "Installing the fonts"
    npm ci --ignore-scripts --no-audit --no-fund --silent
}

set_up() {
    install_packages
    install_fonts
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}
