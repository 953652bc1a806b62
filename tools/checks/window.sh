#!/usr/bin/env bash
# Starts the game as a player does, in a real window, presses Play with a real pointer, ends it with SIGTERM, and
# expects a clean log and a saved run. Run it under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/../.."
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "window check: $1" >&2
    cat "$data/pellowin.log" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    local what=$1
    shift
    for _ in $(seq 120); do
        if "$@" &>/dev/null; then return; fi
        sleep 0.5
    done
    fail "waited in vain for $what"
}

# The scripted player knows where the button is.
read -r _ x y width height < <(printf 'wait-for screen BattleScreen\nwait 2\nprint buttons\n' |
    build/release/bin/pellowin-playtest --size 540x960 - 2>/dev/null | grep '/PlayButton')

press_play() {
    xdotool search --name '^Pellowin$' mousemove --window %1 $((x + width / 2)) $((y + height / 2)) click 1
    grep -rqi 'chapter_\?start' "$data/analytics"
}

ALSOFT_DRIVERS=null ./play --data-dir "$data" --size 540x960 &
game=$!
await "trusted time" grep -q 'Trusted Time initialized. Quality: Server' "$data/pellowin.log"
await "a run to start" press_play
kill -TERM $game
wait $game || fail "the game ended with status $?"

! grep -q ' error: ' "$data/pellowin.log" || fail "an error was logged"
printf 'expect TowerStructureProfile.Energy < 16\nprint SettingProfile\n' >"$data/saved.play"
build/release/bin/pellowin-playtest --data-dir "$data" "$data/saved.play" >/dev/null || fail "the run was not saved"
echo "The game runs in a window."
