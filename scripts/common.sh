# The set-up that the scripts share. Source it; it writes to standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The status of a script whose install or build fails, as of any failure other than what the script is there to find:
# errors in a declaration, failing tests, a finding of a fuzzer, faulty formatting.
readonly SET_UP_FAILED=2

# Installs those of packages.txt that are missing, and does nothing when all are there.
install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        exit "$SET_UP_FAILED"
} >&2 </dev/null

# build PRESET [TARGET...]: builds the targets, or everything, into build/PRESET.
# Each step waits for the one before, also where a caller tests the status and so the shell's -e is off.
build() {
    (
        preset=$1
        shift
        cd "$root" &&
            cmake --preset "$preset" --log-level=WARNING >/dev/null &&
            { [[ $preset != release ]] || ln -sf build/release/compile_commands.json .; } &&
            cmake --build --preset "$preset" --target "${@:-all}"
    ) || exit "$SET_UP_FAILED"
} >&2 </dev/null

# The same, silent when it works. When it fails, all that it said follows.
build_quietly() {
    local output
    if ! output=$(build "$@" 2>&1); then
        printf '%s\n' "$output" >&2
        exit "$SET_UP_FAILED"
    fi
}
