# Sourced by the test scripts: fails with the name of the first of the given programs that is
# missing, instead of letting a tool fail somewhere inside for want of it.
needed_programs() {
    local program
    for program in "$@"; do
        command -v "$program" >/dev/null || fail "the program '$program' is missing (tools/setup.sh installs it)"
    done
}
