# Sourced by the tests that check copies of the program's texts: the texts
# as the built program writes them, taken from its runs by their place in
# the output, so that a copy is checked against the program itself.

# program_texts PROGRAM [RUNNER...]: each text the program writes, one a
# line, in its own bytes (the "ü" as the single byte 0xFC): the prompt's
# two lines, the closing prompt, the not-understood and division-by-zero
# messages and the two error lines of standard error.
program_texts() {
    local run=("$@") output
    output=$(printf '1 ? 2\n\n' | "${run[@]}")
    sed -n '1p; 2p' <<<"$output"          # the prompt
    sed -n '$p' <<<"$output"              # the closing prompt
    sed -n '4s/1 ? 2 = 0$//p' <<<"$output" # the third line after the prompt, before its result
    printf '1 / 0\n\n' | "${run[@]}" | sed -n '5p' # after the two trace lines
    { "${run[@]}" </ 2>&1 >/dev/null || true; }
    { printf '1 + 1\n\n' | "${run[@]}" 2>&1 >/dev/full || true; }
}
