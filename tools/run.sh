#!/usr/bin/env bash
# Installs what is missing, builds, starts the local game server and runs the client against it.
# Extra arguments go to the client, for example: tools/run.sh --frames 600. With --tutorial, taken here,
# the run's new accounts start at the tutorial, as a new player's do; without it they have played it.
# With --store FILE, taken here too, the server keeps its accounts in FILE, so that a later run with the
# same file goes on from this one's plays; without it they end with the run.
set -euo pipefail
tutorial_done=1
client_args=()
server_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --tutorial) tutorial_done=0 ;;
        --store)
            if [ $# -lt 2 ]; then
                echo "run.sh: --store needs the file of the player store" >&2
                exit 2
            fi
            server_args+=(--store "$(realpath -m -- "$2")")
            shift ;;
        *) client_args+=("$1") ;;
    esac
    shift
done
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/tools/setup.sh"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "${BREVANT_JOBS:-$(nproc)}"

# The server reads commands on its stdin and stops when that closes, so it never outlives this script.
coproc SERVER { exec /usr/bin/python3 "$root/tests/server/server.py" "${server_args[@]}"; }
server_pid=$SERVER_PID
if ! read -r -t 60 ready <&"${SERVER[0]}"; then
    echo "run.sh: the local game server did not start" >&2
    exit 1
fi
field() { /usr/bin/python3 -c 'import json, sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$ready" "$1"; }
export BREVANT_TLS_CA_FILE="$(field ca_file)"
# Both server environments are the local server, so a redirect to store review stays on it too.
export BREVANT_ENVIRONMENT_PRODUCTION_GAME_SERVER_DOMAIN="127.0.0.1:$(field port)"
export BREVANT_ENVIRONMENT_REVIEW_GAME_SERVER_DOMAIN="$BREVANT_ENVIRONMENT_PRODUCTION_GAME_SERVER_DOMAIN"
# The social network is the server's second host: its sign-in page, its API and its uploads.
export BREVANT_TWITTER_API_HOST="127.0.0.1:$(field sns_port)"
export BREVANT_TWITTER_UPLOAD_HOST="$BREVANT_TWITTER_API_HOST"
echo "run.sh: local game server at $(field base_url)"
# Sends one command to the server and prints its answer; a refusal ends the run.
ask() {
    printf '%s\n' "$1" >&"${SERVER[1]}"
    local answer=""
    if ! read -r -t 30 answer <&"${SERVER[0]}" || [[ "$answer" != *'"ok": true'* ]]; then
        echo "run.sh: the local game server refused $1: ${answer:-no answer}" >&2
        exit 1
    fi
    printf '%s\n' "$answer"
}
# The content network serves the built content, every answer announces its newest resource version
# (a fresh device holds none, so the loading screen downloads it), and the master tables are served
# from the built sample tables. The files built into the application are the client's streaming assets.
served="$(ask "{\"cmd\": \"content_root\", \"root\": \"$root/build/dev/content/cdn\"}")"
newest="$(/usr/bin/python3 -c 'import json, sys; print(json.loads(sys.argv[1])["versions"][-1])' "$served")"
ask "{\"cmd\": \"api_versions\", \"versions\": {\"RESOURCE\": \"$newest\"}}" >/dev/null
ask "{\"cmd\": \"master_serve\", \"root\": \"$root/build/dev/content/master\"}" >/dev/null
echo "run.sh: serving resource version $newest and the sample master tables"
export BREVANT_FOLDERS_STREAMING_ASSETS="$root/build/dev/content/streaming"
# The payment stand-in sells the content builder's catalogue.
export BREVANT_QUENTA_PRODUCT_CATALOGUE="$root/build/dev/content/server/payment_products.json"
if [ "$tutorial_done" = 1 ]; then
    ask '{"cmd": "player_sample_tutorial", "process": 6, "isClear": true, "isStageClear": true}' >/dev/null
fi

status=0
"$root/build/dev/app/brevant" "${client_args[@]}" || status=$?
exec {SERVER[1]}>&-
wait "$server_pid" || true
exit "$status"
