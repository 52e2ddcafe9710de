#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in the dev build; again with
# clang under AddressSanitizer and UBSan, in the same build as the libFuzzer target, which then runs;
# and the layers with threads under ThreadSanitizer. Every stage prints its time, so that growth shows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${BREVANT_JOBS:-$(nproc)}"

times=()
# stage NAME COMMAND...: runs the command and prints how long it took.
stage() {
    local name="$1" start="${EPOCHREALTIME/./}"
    shift
    "$@"
    local tenths=$(((${EPOCHREALTIME/./} - start) / 100000))
    times+=("$(printf 'stage %s: %d.%d s' "$name" $((tenths / 10)) $((tenths % 10)))")
    echo "${times[-1]}"
}
run_start="${EPOCHREALTIME/./}"

stage setup "$root/tools/setup.sh"

# quiet COMMAND...: runs the command with its output dropped.
quiet() {
    "$@" >/dev/null
}

stage dev-configure cmake --preset dev
stage dev-build cmake --build --preset dev -j "$jobs"
stage dev-test ctest --preset dev -j "$jobs"

# Every C++ test again under AddressSanitizer and UBSan; only the local server's own tests stay out.
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"
stage asan-configure quiet cmake --preset asan
stage asan-build cmake --build --preset asan -j "$jobs"
stage asan-test ctest --preset asan -j "$jobs" -LE '^server$'

# Every reader of outside input under libFuzzer, each for a fixed number of runs from its seeds; a
# crash, a leak or a sanitizer report fails the run. The targets were built with the ASan build.
fuzz() {
    for target in response_decoder message_catalog cookie_jar service_status json; do
        FUZZ_NO_BUILD=1 "$root/tools/fuzz.sh" "$target" 200000
    done
}
stage fuzz fuzz

# The layers whose code runs on threads of its own, or is called from them, under ThreadSanitizer.
threaded_labels="engine foundation network storage"
tsan_targets=()
for label in $threaded_labels; do
    if [ -n "$(find "tests/$label" -name '*.cpp' -print -quit 2>/dev/null)" ]; then
        tsan_targets+=("${label}_tests")
    fi
done
stage tsan-configure quiet cmake --preset tsan
stage tsan-build cmake --build --preset tsan -j "$jobs" --target "${tsan_targets[@]}"
stage tsan-test env TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --preset tsan -j "$jobs" -L "^(${threaded_labels// /|})\$"

tenths=$(((${EPOCHREALTIME/./} - run_start) / 100000))
printf '%s\n' "${times[@]}"
printf 'stage all: %d.%d s\n' $((tenths / 10)) $((tenths % 10))
