#!/usr/bin/env bash
# Runs one libFuzzer target of the ASan build from its seeds: tools/fuzz.sh TARGET [RUNS]. TARGET is
# response_decoder, message_catalog, cookie_jar, service_status, json, package_reader, stored_records,
# play_record, custom_url or twitter_replies; RUNS defaults to ten million executions, a long run on demand (tools/test.sh runs each
# target for far fewer). A crash, a leak or a sanitizer report fails the run and leaves the input that
# failed in build/asan/. The package reader, whose pictures may claim far more pixels than their bytes
# hold, runs under a tighter bound on what one input may allocate. Builds the target first unless FUZZ_NO_BUILD is set.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
target="${1:?usage: tools/fuzz.sh TARGET [RUNS]}"
runs="${2:-10000000}"
binary="build/asan/tests/fuzz/fuzz_$target"
if [ -z "${FUZZ_NO_BUILD:-}" ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "${BREVANT_JOBS:-$(nproc)}" --target "fuzz_$target"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
if [ "$target" = response_decoder ]; then
    PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 tests/fuzz/make_corpus.py "$work/corpus"
else
    cp "tests/fuzz/seeds/$target/"* "$work/corpus/"
fi
limits=(-rss_limit_mb=2048)
if [ "$target" = package_reader ]; then
    limits=(-rss_limit_mb=512 -malloc_limit_mb=256)
fi
if ! "$binary" -runs="$runs" -max_len=4096 -timeout=10 "${limits[@]}" -print_final_stats=1 \
        -artifact_prefix="$root/build/asan/" "$work/corpus" >"$work/fuzz.log" 2>&1; then
    tail -n 60 "$work/fuzz.log"
    echo "fuzzing $target failed; the input that failed is in build/asan/" >&2
    exit 1
fi
grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE|INITED)' "$work/fuzz.log" | tail -n 1
grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$work/fuzz.log"
