# Sourced by the test scripts: the counts in ctest's own summary line.
# ctest_counts LOG prints "PASSED FAILED" from the last "N% tests passed, M tests failed out of
# T" line in LOG, and fails, printing nothing, when there is none (ctest did not run or found
# no tests: nothing passes unrun).
ctest_counts() {
    local line
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
    [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]] || return 1
    echo "$((BASH_REMATCH[2] - BASH_REMATCH[1])) ${BASH_REMATCH[1]}"
}
