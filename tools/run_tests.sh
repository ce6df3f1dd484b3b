#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and one with AddressSanitizer and UndefinedBehaviorSanitizer. Both
# always run and both are reported; the exit status is non-zero when either
# failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" || exit 1
jobs=$(nproc)

# Builds in folder $1 (configured with the remaining arguments) and runs its
# tests: the in-process ones all at once, then the real-window ones on their
# own, one at a time, so that their timing is not the unit tests' load.
# Sets RESULT to what failed, or "passed".
RESULT=
run_suite() {
    local dir=$1 failed=()
    shift
    if ! cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null || ! cmake --build "$dir"; then
        RESULT="FAILED (build)"
        return
    fi
    echo "-- in-process tests"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" -LE e2e || failed+=("in-process tests")
    echo "-- end-to-end tests"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j 1 -L e2e || failed+=("end-to-end tests")
    if [ ${#failed[@]} -eq 0 ]; then
        RESULT="passed"
    else
        local list
        list=$(printf '%s, ' "${failed[@]}")
        RESULT="FAILED (${list%, })"
    fi
}

echo "== normal build"
run_suite "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
normal=$RESULT
echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DZEL_SANITIZE=ON
sanitize=$RESULT

echo "== results"
echo "normal build: $normal"
echo "sanitizer build: $sanitize"
[ "$normal" = passed ] && [ "$sanitize" = passed ]
