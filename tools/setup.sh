# Shared by ./play and ./check, which run from the project's root.

# install_packages all|play: installs what is missing from packages.txt.
install_packages() {
    local last='$'
    [ "$1" = play ] && last='/^# checks/'
    local wanted missing=() package
    wanted=$(sed -n "1,${last}p" packages.txt | grep -v -e '^#' -e '^$')

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt, so nothing is installed. The build needs the equivalents of:" $wanted >&2
        return
    fi
    for package in $wanted; do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} = 0 ] && return

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS]: only the first time; after that the build keeps itself up to date.
configure() {
    local folder=$1
    shift
    [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}
