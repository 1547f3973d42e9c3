#!/usr/bin/env bash
# Two players on one game server: names, plates with frames, friend links, the friends' board, and over a line that
# loses datagrams the boards and a time-trial room's chat. Each step is a play script of tests/play/social/, run as one player or the other.
# Usage: two_players.sh PLAYTEST SERVER; pictures go to the current folder.
set -euo pipefail
playtest=$1
server_program=$2
scripts=$(cd "$(dirname "$0")/../play" && pwd)
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

play_scripts=$work/scripts/social
source "$(dirname "$0")/../support/one_server.sh"

# The frame must outlast the first steps by the server's clock, which is the real one.
expiry=$(date -u -d '+2 days' +%Y-%m-%dT%H:%M:%SZ)
mkdir -p "$work/scripts/social"
ln -s "$scripts/common" "$work/scripts/common"
for script in "$scripts"/social/*.play; do
    sed "s/@EXPIRY@/$expiry/" "$script" >"$work/scripts/social/$(basename "$script")"
done

start_server
play first social_first_player
link=$(shared_link first 'https://[^ ]*friend=.*')

play second social_second_player
play second social_second_accepts --open "$link"
play first social_first_sees_friend --open "$link"
play second social_second_removes
play second social_second_link_spent --open "$link"
stop_server

start_server --loss 0.3 --reorder 0.3
play first social_boards_lossy
stop_server

# chat_lines PLAYER: the chat lines of the player's last dump, in their order on the screen.
chat_lines() {
    sed -n 's|^.*/Chat/Lines/Line/[A-Za-z]*/Bubble/Text/Label  "\(.*\)"  \[.*|\1|p' "$work/$1.log"
}
expected_lines=$'你好 👋 第一条\nspprtcd=12345 velotraxcn://livery=abc\n收到！🏁 See you on the road'

start_server --loss 0.3 --repeat 0.3 --reorder 0.3
play first social_chat_first
play second social_chat_second
play first social_chat_first_reads
stop_server
for player in second first; do
    [[ $(chat_lines $player) == "$expected_lines" ]] ||
        { echo "The $player player's chat reads otherwise:"; chat_lines $player; exit 1; }
done
echo "Both players did all they set out to."
