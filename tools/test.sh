#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in the dev build; again with
# clang under AddressSanitizer and UBSan, in the same build as the libFuzzer target, which then runs;
# and the layers with threads under ThreadSanitizer. Every stage prints its time, and every build the
# peak memory of its compile and link jobs and of the machine, so that growth shows.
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
# CI shows only the end of this script's output, where a failure's own lines, printed minutes before
# beside another stage's log, are lost: each stage leaves a mark while it runs, the test runs and fuzz
# targets that fail are written down, and a failed run ends by naming them.
state="$(mktemp -d)"
retried="$state/retried"
report_failures() {
    local rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "tools/test.sh failed (exit $rc); stages unfinished:"
        find "$state" -name 'stage *' -printf '  %f\n' | sort
        cat "$state"/failed-* 2>/dev/null || true
    fi
    cat "$retried" 2>/dev/null || true
    rm -rf "$state"
}
trap report_failures EXIT

# stage NAME COMMAND...: runs the command and prints how long it took.
stage() {
    local name="$1" start="${EPOCHREALTIME/./}"
    shift
    touch "$state/stage $name"
    "$@"
    rm -f "$state/stage $name"
    local tenths=$(((${EPOCHREALTIME/./} - start) / 100000))
    times+=("$(printf 'stage %s: %d.%d s' "$name" $((tenths / 10)) $((tenths % 10)))")
    echo "${times[-1]}"
}
run_start="${EPOCHREALTIME/./}"

# memory_in_use: the machine's memory in use, in MB.
memory_in_use() {
    awk '/^MemTotal:/ {total = $2} /^MemAvailable:/ {free = $2} END {print int((total - free) / 1024)}' /proc/meminfo
}

# memory_of_build_jobs: the resident memory of the compilers and linkers running, in MB: a build's own
# need, even while tests run beside it.
memory_of_build_jobs() {
    ps -eo comm=,rss= | awk '$1 ~ /^(cc1plus|cc1|clang.*|ld|ld\..*|collect2|as)$/ {sum += $2} END {print int(sum / 1024)}'
}

# build NAME COMMAND...: a stage that also prints the peak of its compile and link jobs' memory, and the
# peak of the machine's memory in use while it ran, which counts whatever runs beside it.
build() {
    local name="$1" peak_file owner="$BASHPID"
    peak_file="$(mktemp)"
    echo "0 0" >"$peak_file"
    # The sampler ends with the shell that started it, so that a failed build leaves none behind.
    (
        jobs_peak=0
        machine_peak=0
        while kill -0 "$owner" 2>/dev/null; do
            now="$(memory_of_build_jobs)"
            in_use="$(memory_in_use)"
            jobs_peak=$((now > jobs_peak ? now : jobs_peak))
            machine_peak=$((in_use > machine_peak ? in_use : machine_peak))
            echo "$jobs_peak $machine_peak" >"$peak_file.next"
            mv "$peak_file.next" "$peak_file"
            sleep 0.5
        done
    ) &
    local sampler=$!
    stage "$@"
    kill "$sampler" 2>/dev/null || true
    wait "$sampler" 2>/dev/null || true
    local peaks
    read -r -a peaks <"$peak_file"
    times+=("$(printf 'peak memory %s: %d MB of compile and link jobs, %d MB in use on the machine of %d MB' \
        "$name" "${peaks[0]}" "${peaks[1]}" "$(awk '/^MemTotal:/ {print int($2 / 1024)}' /proc/meminfo)")")
    rm -f "$peak_file"
    echo "${times[-1]}"
}

stage setup "$root/tools/setup.sh"

# failed_cases LOG: the failed cases a test run's output names (GoogleTest's and Python's), each with
# the first line of what it said, cut short: the failure report's lines, which CI keeps.
failed_cases() {
    grep -E -A3 '^\[  FAILED  \] [^ ]+\.[^ ]+ \(|^(FAIL|ERROR): test|^[A-Za-z]*Error: ' "$1" |
        grep -E '^\[  FAILED  \]|^(FAIL|ERROR): |Error: ' | cut -c1-300 | head -40 || true
}

# tests CTEST_ARGUMENTS...: ctest, whose failed tests are written down for the failure report, with
# the cases they name; the cases of a test that failed and then passed on its one retry are printed
# at the end of the run.
tests() {
    local log rc=0
    log="$(mktemp)"
    ctest --output-on-failure "$@" 2>&1 | tee "$log" || rc=$?
    if [ "$rc" -ne 0 ]; then
        {
            echo "ctest $*:"
            sed -n '/The following tests FAILED/,/Errors while running CTest/p' "$log"
            failed_cases "$log"
        } >>"$state/failed-tests-$BASHPID"
    elif grep -q -E '^(FAIL|ERROR): test' "$log"; then
        {
            echo "ctest $*: passed on a retry after:"
            failed_cases "$log"
        } >>"$retried"
    fi
    rm -f "$log"
    return "$rc"
}

# quiet COMMAND...: runs the command with its output dropped.
quiet() {
    "$@" >/dev/null
}

stage dev-configure cmake --preset dev
build dev-build cmake --build --preset dev -j "$jobs"
# The front door's runs of the whole application go after the other tests, and only a few side by side:
# under the load of every other test at once a run's frames slowed enough to change the order of its
# requests, and with eight sanitized runs at once the tutorial's stand-in player failed a step until its
# frames ran out (two at once passed). A shard that fails is run once more, since on a loaded machine a
# run can still be slowed past what its stand-in player waits for; a fault fails both runs, and the
# cases of a first run that failed are printed at the end all the same.
# front_door PRESET AT_ONCE [FRONT_DOOR_LABEL_LEFT_OUT]
front_door() {
    local preset="$1" at_once="$2" left_out="${3:-}"
    tests --preset "$preset" -j "$at_once" -L '^e2e$' ${left_out:+-LE "^${left_out}\$"} --repeat until-pass:2
}
stage dev-unit-test tests --preset dev -j "$jobs" -LE '^e2e$'
dev_front_door() {
    stage dev-front-door front_door dev 4
}

# Every C++ test again under AddressSanitizer and UBSan; only the local server's own tests stay out. Its
# build goes beside the dev front door, at the lowest priority: the front door mostly waits on its runs'
# frames and leaves most cores idle, and its runs, with the cores first, keep their pace. Not beside
# the unit tests: they take every core, and with the build's heaviest batches, which start first, the
# two would need some 19 GB. The build's jobs are held by its memory pool as alone.
asan_build() {
    stage asan-configure quiet cmake --preset asan
    build asan-build nice -n 19 cmake --build --preset asan -j "$jobs"
}
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1"
# Every reader of outside input under libFuzzer, each for a fixed number of runs from its seeds; a
# crash, a leak or a sanitizer report fails the run. The targets were built with the ASan build, and
# each runs on a core of its own, at most AT_ONCE of them together, its report printed whole when it
# ends. fuzz AT_ONCE
fuzz() {
    local at_once="$1" target failed=0 logs
    logs="$(mktemp -d)"
    local -a targets=(response_decoder message_catalog cookie_jar service_status json package_reader stored_records
        play_record custom_url twitter_replies)
    local -A pids=()
    for target in "${targets[@]}"; do
        while [ "$(jobs -pr | wc -l)" -ge "$at_once" ]; do
            sleep 0.5
        done
        FUZZ_NO_BUILD=1 "$root/tools/fuzz.sh" "$target" 200000 >"$logs/$target" 2>&1 &
        pids[$target]=$!
    done
    for target in "${targets[@]}"; do
        if ! wait "${pids[$target]}"; then
            failed=1
            echo "fuzz $target failed" >>"$state/failed-fuzz"
        fi
        echo "fuzz $target:"
        cat "$logs/$target"
    done
    rm -rf "$logs"
    return "$failed"
}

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
# tsan TEST_JOBS: the ThreadSanitizer build, on every core at the lowest priority, so that it takes the
# cores that what runs beside it leaves idle and no more, and its tests, TEST_JOBS at once.
tsan() {
    local test_jobs="$1"
    stage tsan-configure quiet cmake --preset tsan
    build tsan-build nice -n 19 cmake --build --preset tsan -j "$jobs" --target "${tsan_targets[@]}"
    stage tsan-test tsan_tests "$test_jobs"
}
# tsan_tests TEST_JOBS: the threaded layers' tests, stopping at a race's first report.
tsan_tests() {
    (
        export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
        tests --preset tsan -j "$1" -L "^(${threaded_labels// /|})\$"
    )
}

# The sanitized front door takes minutes with two runs at once and leaves most cores idle, so the fuzz
# runs and the TSan stages go beside it on the cores it leaves: each front-door run is held to about two
# (the application and the local server), and two more stay free, so that its frames are not slowed
# as under every test at once; the TSan build yields its cores to the front door's runs instead.
side_jobs=$((jobs > 8 ? jobs - 6 : 2))
sanitized_front_door() {
    stage asan-front-door front_door asan 2 tour
}
fuzz_and_tsan() {
    stage fuzz fuzz "$side_jobs"
    tsan "$side_jobs"
}
# beside FIRST SECOND: runs the two functions at once, each in a shell of its own that stops at its first
# failure; the first's output shows as it comes, the second's once both have ended. Both keep their
# stage times, and the stage running beside prints the time the two took together.
beside() {
    local kept failed=0
    kept="$(mktemp -d)"
    (
        times=()
        "$1"
        printf '%s\n' "${times[@]}" >"$kept/first"
    ) &
    local first=$!
    (
        times=()
        "$2"
        printf '%s\n' "${times[@]}" >"$kept/second"
    ) >"$kept/second.log" 2>&1 &
    local second=$!
    wait "$first" || failed=1
    wait "$second" || failed=1
    cat "$kept/second.log"
    for part in first second; do
        if [ -f "$kept/$part" ]; then
            mapfile -t -O "${#times[@]}" times <"$kept/$part"
        fi
    done
    rm -rf "$kept"
    return "$failed"
}
stage dev-front-door-beside-asan-build beside dev_front_door asan_build
stage asan-unit-test tests --preset asan -j "$jobs" -LE '^(server|e2e)$'
stage asan-front-door-beside-fuzz-and-tsan beside sanitized_front_door fuzz_and_tsan

tenths=$(((${EPOCHREALTIME/./} - run_start) / 100000))
printf '%s\n' "${times[@]}"
printf 'stage all: %d.%d s\n' $((tenths / 10)) $((tenths % 10))
