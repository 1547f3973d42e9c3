#!/usr/bin/env bash
# Two players on one game server: names, plates with frames, friend links, the friends' board, and the boards over
# a line that loses datagrams. Each step is a play script of tests/play/social/, run as one player or the other.
# Usage: two_players.sh PLAYTEST SERVER; pictures go to the current folder.
set -euo pipefail
playtest=$1
server_program=$2
scripts=$(cd "$(dirname "$0")/../play" && pwd)
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

start_server() {
    "$server_program" --data-dir "$work/server" "$@" >"$work/server.log" 2>&1 &
    server=$!
    local deadline=$((SECONDS + 30))
    until grep -q Serving "$work/server.log"; do
        ((SECONDS < deadline)) || { echo "The server did not start"; cat "$work/server.log"; exit 1; }
        sleep 0.1
    done
}

stop_server() {
    kill "$server"
    wait "$server" || true
    server=
}

# The frame must outlast the first steps by the server's clock, which is the real one.
expiry=$(date -u -d '+2 days' +%Y-%m-%dT%H:%M:%SZ)
mkdir -p "$work/scripts/social"
ln -s "$scripts/common" "$work/scripts/common"
for script in "$scripts"/social/*.play; do
    sed "s/@EXPIRY@/$expiry/" "$script" >"$work/scripts/social/$(basename "$script")"
done

# play PLAYER SCRIPT [OPTIONS]
play() {
    local player=$1 script=$2
    shift 2
    echo "$player: $script"
    "$playtest" --data-dir "$work/$player" "$@" "$work/scripts/social/$script.play" >"$work/$player.log" 2>&1 ||
        { cp "$work/$player.log" "failed_$script.log"; tail -n 60 "$work/$player.log"; exit 1; }
}

start_server
play first social_first_player
link=$(sed -n 's|^Phone/PhoneDialog/Sheet/Message  "\(https://[^ ]*friend=.*\)"  \[.*|\1|p' "$work/first.log" | head -n 1)
[[ -n $link ]] || { echo "The first player shared no link"; exit 1; }

play second social_second_player
play second social_second_accepts --open "$link"
play first social_first_sees_friend --open "$link"
play second social_second_removes
play second social_second_link_spent --open "$link"
stop_server

start_server --loss 0.3 --reorder 0.3
play first social_boards_lossy
stop_server
echo "Both players did all they set out to."
