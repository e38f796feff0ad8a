# Shared by play, check, bench and scripts/tidy: installs what is missing, builds, and gives a run its own temporary
# folder. Source it from the root of the checkout.

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages [PACKAGE...]: those that are missing, by default of scripts/packages.txt.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && return
        fail "There is no apt here: install the equivalents of scripts/packages.txt by hand, then run this again."
    fi

    local package missing=() as_root=()
    local installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    local wanted=("$@")
    ((${#wanted[@]})) || wanted=($(<scripts/packages.txt))
    for package in "${wanted[@]}"; do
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

# Sets scratch to a new temporary folder that goes, with all that is in it, when the script ends. Given to programs as
# TMPDIR, it keeps what a killed or crashed one leaves behind from outliving the run.
make_scratch_folder() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/fivefold-run-XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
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
