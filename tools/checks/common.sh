# Shared by ./play and ./check, which source it from the top of the repository.

jobs=${JOBS:-$(nproc)}

install_missing_packages() {
    local missing=() as_root=() package
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build release|sanitize|fuzz [TARGET...]
build() {
    local folder=build/$1 sanitize=OFF fuzz=OFF
    [[ $1 == release ]] || sanitize=ON
    [[ $1 != fuzz ]] || fuzz=ON
    shift
    [[ -f $folder/build.ninja ]] ||
        cmake -S . -B "$folder" -G Ninja -DVT_SANITIZE=$sanitize -DVT_FUZZ=$fuzz --log-level=WARNING
    ninja -C "$folder" -j "$jobs" "$@"
}
