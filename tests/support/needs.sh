# Sourced by the test scripts. `needs GROUP TOOL...` returns where every
# TOOL is there, and otherwise ends the test as Skipped (exit 77), naming
# the missing tools and GROUP's Debian packages not installed; where every
# test must run (CALCULATOR_REQUIRE_ALL_TESTS=ON), as failed.
needs() {
    local group=$1 tool package status
    local missing=() packages=()
    shift
    for tool; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]})) || return 0
    local listing
    listing=$(dirname "${BASH_SOURCE[0]}")/../../packaging/debian-packages.txt
    for package in $(sed -n "s/^$group: //p" "$listing"); do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || packages+=("$package")
    done
    # Without dpkg, or with the package there and its tool not, all of them.
    ((${#packages[@]})) || packages=($(sed -n "s/^$group: //p" "$listing"))
    local text
    text=$(printf '%s, ' "${missing[@]}")
    text="${text%, } not found (Debian: ${packages[*]})"
    if [ "${CALCULATOR_REQUIRE_ALL_TESTS:-}" = ON ]; then
        echo "$text, and every test must run here (CALCULATOR_REQUIRE_ALL_TESTS)"
        exit 1
    fi
    echo "skipped: $text"
    exit 77
}
