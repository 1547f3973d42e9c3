#!/usr/bin/env bash
# A livery between two players on one game server: the first paints one and races in it, the second races the first
# one's run and sees it on the ghost, then opens the first one's share link on a data folder of its own and keeps it.
# Each step is a play script of tests/play/livery_share/, run as one player or the other.
# Usage: livery_share.sh PLAYTEST SERVER; pictures go to the current folder.
set -euo pipefail
playtest=$1
server_program=$2
scripts=$(cd "$(dirname "$0")/../play" && pwd)
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# The server takes free ports, so that other copies of this test may run beside it, and names them as it starts.
"$server_program" --data-dir "$work/server" --free-ports >"$work/server.log" 2>&1 &
server=$!
deadline=$((SECONDS + 30))
until ports=$(sed -n 's/^Serving on .*, ports \([0-9,]*\)\..*/\1/p' "$work/server.log") && [[ -n $ports ]]; do
    ((SECONDS < deadline)) || { echo "The server did not start"; cat "$work/server.log"; exit 1; }
    sleep 0.1
done

# play PLAYER SCRIPT [OPTIONS]
play() {
    local player=$1 script=$2
    shift 2
    echo "$player: $script"
    "$playtest" --data-dir "$work/$player" --server-ports "$ports" "$@" "$scripts/livery_share/$script.play" \
        >"$work/$player.log" 2>&1 ||
        { cp "$work/$player.log" "failed_$script.log"; tail -n 60 "$work/$player.log"; exit 1; }
}

play first livery_first_paints
link=$(sed -n 's|^Phone/PhoneDialog/Sheet/Message  "\(velotrax://livery=[^ "]*\)"  \[.*|\1|p' "$work/first.log" | head -n 1)
[[ -n $link ]] || { echo "The first player shared no link"; exit 1; }

play second livery_second_races
play second livery_second_opens_link --open "$link"
kill "$server"
wait "$server" || true
server=
echo "The livery went from one player to the other."
