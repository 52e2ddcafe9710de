#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in the dev build; again with
# clang under AddressSanitizer and UBSan, in the same build as the libFuzzer target, which then runs;
# and the layers with threads under ThreadSanitizer. Every stage prints its time, and every build the
# peak of the memory in use, so that growth shows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${BREVANT_JOBS:-$(nproc)}"
# CI builds a fresh clone in a folder of its own, whose batch files name their sources by that folder's
# path, so the compiler cache finds nothing there and would only hash, preprocess and store every
# batch: the dev build's jobs took a quarter longer with it.
if [ -n "${CI:-}" ]; then
    export CCACHE_DISABLE=1
fi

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

# memory_in_use: the machine's memory in use, in MB.
memory_in_use() {
    awk '/^MemTotal:/ {total = $2} /^MemAvailable:/ {free = $2} END {print int((total - free) / 1024)}' /proc/meminfo
}

# build NAME COMMAND...: a stage that also prints the peak of the machine's memory in use while it ran,
# above what was in use when it began, so that the build's own need shows.
build() {
    local name="$1" peak_file
    peak_file="$(mktemp)"
    local before
    before="$(memory_in_use)"
    (
        peak=0
        while :; do
            now="$(memory_in_use)"
            if [ "$now" -gt "$peak" ]; then
                peak="$now"
                echo "$peak" >"$peak_file"
            fi
            sleep 0.5
        done
    ) &
    local sampler=$!
    trap 'kill '"$sampler"' 2>/dev/null || true' EXIT
    stage "$@"
    kill "$sampler" 2>/dev/null || true
    wait "$sampler" 2>/dev/null || true
    trap - EXIT
    times+=("$(printf 'peak memory %s: %d MB' "$name" $(($(cat "$peak_file") - before)))")
    rm -f "$peak_file"
    echo "${times[-1]}"
}

stage setup "$root/tools/setup.sh"

# quiet COMMAND...: runs the command with its output dropped.
quiet() {
    "$@" >/dev/null
}

stage dev-configure cmake --preset dev
build dev-build cmake --build --preset dev -j "$jobs"
# The front door's runs of the whole application go after the other tests, and only a few side by side:
# under the load of every other test at once a run's frames slowed enough to change the order of its
# requests, and with eight sanitized runs at once the tutorial's stand-in player failed a step until its
# frames ran out (two at once passed). front_door_after PRESET AT_ONCE OTHER_LABELS_LEFT_OUT
# [FRONT_DOOR_LABEL_LEFT_OUT]
front_door_after() {
    local preset="$1" at_once="$2" others="$3" left_out="${4:-}"
    ctest --preset "$preset" -j "$jobs" -LE "^(${others}e2e)\$"
    ctest --preset "$preset" -j "$at_once" -L '^e2e$' ${left_out:+-LE "^${left_out}\$"}
}
stage dev-test front_door_after dev 4 ""

# Every C++ test again under AddressSanitizer and UBSan; only the local server's own tests stay out.
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"
stage asan-configure quiet cmake --preset asan
build asan-build cmake --build --preset asan -j "$jobs"
stage asan-test front_door_after asan 2 "server|" tour

# Every reader of outside input under libFuzzer, each for a fixed number of runs from its seeds; a
# crash, a leak or a sanitizer report fails the run. The targets were built with the ASan build, and
# each runs on a core of its own, its report printed whole when it ends.
fuzz() {
    local target failed=0 logs
    logs="$(mktemp -d)"
    local -A pids=()
    for target in response_decoder message_catalog cookie_jar service_status json package_reader stored_records \
        play_record; do
        FUZZ_NO_BUILD=1 "$root/tools/fuzz.sh" "$target" 200000 >"$logs/$target" 2>&1 &
        pids[$target]=$!
    done
    for target in "${!pids[@]}"; do
        if ! wait "${pids[$target]}"; then
            failed=1
        fi
        echo "fuzz $target:"
        cat "$logs/$target"
    done
    rm -rf "$logs"
    return "$failed"
}
stage fuzz fuzz

# The layers whose code runs on threads of its own, or is called from them, under ThreadSanitizer. Their
# tests that stand on the shell are a program of their own (label network_shell) and stay out, so that
# this build compiles nothing above the request face: no puzzle, screen or UI.
threaded_labels="engine foundation network storage"
tsan_targets=()
for label in $threaded_labels; do
    if [ -n "$(find "tests/$label" -name '*.cpp' -print -quit 2>/dev/null)" ]; then
        tsan_targets+=("${label}_tests")
    fi
done
stage tsan-configure quiet cmake --preset tsan
build tsan-build cmake --build --preset tsan -j "$jobs" --target "${tsan_targets[@]}"
stage tsan-test env TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --preset tsan -j "$jobs" -L "^(${threaded_labels// /|})\$"

tenths=$(((${EPOCHREALTIME/./} - run_start) / 100000))
printf '%s\n' "${times[@]}"
printf 'stage all: %d.%d s\n' $((tenths / 10)) $((tenths % 10))
