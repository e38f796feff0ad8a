# Shared by play, check and bench: installs what is missing and builds. Source it from the root of the checkout.

fail() {
    echo "$*" >&2
    exit 1
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && return
        fail "There is no apt here: install the equivalents of scripts/packages.txt by hand, then run this again."
    fi

    local package missing=() as_root=()
    local installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(<scripts/packages.txt); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Run this as root first: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    install_packages
    if [[ ! -f $folder/build.ninja ]]; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null ||
            fail "The build could not be set up: scripts/packages.txt lists what it needs."
    fi
    cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}"
}
