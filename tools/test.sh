#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in the dev build, then the
# threaded layers again under AddressSanitizer with UBSan and under ThreadSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/tools/setup.sh"
jobs="${BREVANT_JOBS:-$(nproc)}"

cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

# The layers with threads of their own run again under the sanitizers.
sanitized_labels="engine|foundation|network"
for preset in asan tsan; do
    cmake --preset "$preset" >/dev/null
    targets=()
    for label in ${sanitized_labels//|/ }; do
        if [ -n "$(find "tests/$label" -name '*.cpp' -print -quit 2>/dev/null)" ]; then
            targets+=("${label}_tests")
        fi
    done
    cmake --build --preset "$preset" -j "$jobs" --target "${targets[@]}"
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
        ctest --preset "$preset" -j "$jobs" -L "^($sanitized_labels)\$"
done

# Every reader of outside input under libFuzzer (built with clang), each for a fixed number of runs
# from its seeds; a crash, a leak or a sanitizer report fails the run.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in response_decoder message_catalog cookie_jar service_status json; do
    FUZZ_NO_BUILD=1 "$root/tools/fuzz.sh" "$target" 200000
done
