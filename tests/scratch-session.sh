# Sourced by the desktop tests: a scratch folder of the test's own (with a home and a runtime
# folder for the programs it starts), and, when the test ends, every program it recorded in
# `started` ended, the latest first, and the folder removed.
scratch=$(mktemp -d)
started=()
end_scratch_session() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill "${started[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap end_scratch_session EXIT
mkdir -m 700 "$scratch/home" "$scratch/run"
