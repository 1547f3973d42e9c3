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

play_scripts=$scripts/livery_share
source "$(dirname "$0")/../support/one_server.sh"
start_server

play first livery_first_paints
link=$(shared_link first 'velotrax://livery=[^ "]*')

play second livery_second_races
play second livery_second_opens_link --open "$link"
stop_server
echo "The livery went from one player to the other."
