# For the tests in which two players meet on one game server: starting and stopping the server, and playing a script
# as one of the players. The caller sets `playtest`, `server_program`, `work` (a scratch folder) and `play_scripts`
# (the folder of its scripts), and its exit trap ends `server` while it is set.

ports=

# The ports that the server names in its first line. It takes free ones, so that other runs of a test like this one
# may go on beside it.
bound_ports() {
    sed -n 's/^Serving on .*, ports \([0-9,]*\)\..*/\1/p' "$work/server.log" 2>/dev/null
}

# start_server [OPTIONS]: the log of the server before is gone first, so that its line is not taken for the new one's.
start_server() {
    rm -f "$work/server.log"
    "$server_program" --data-dir "$work/server" --free-ports "$@" >"$work/server.log" 2>&1 &
    server=$!
    local deadline=$((SECONDS + 30))
    until ports=$(bound_ports) && [[ -n $ports ]]; do
        kill -0 "$server" 2>/dev/null || { echo "The server stopped"; cat "$work/server.log"; exit 1; }
        ((SECONDS < deadline)) || { echo "The server did not start"; cat "$work/server.log"; exit 1; }
        sleep 0.1
    done
}

stop_server() {
    kill "$server"
    wait "$server" || true
    server=
}

# play PLAYER SCRIPT [OPTIONS]: each player keeps a data folder of its own; a failed script leaves its log here.
play() {
    local player=$1 script=$2
    shift 2
    echo "$player: $script"
    "$playtest" --data-dir "$work/$player" --server-ports "$ports" "$@" "$play_scripts/$script.play" \
        >"$work/$player.log" 2>&1 ||
        { cp "$work/$player.log" "failed_$script.log"; tail -n 60 "$work/$player.log"; exit 1; }
}

# shared_link PLAYER PATTERN: the first link, of the sed pattern PATTERN, that the player's phone offered to share;
# a player who shared none fails the test.
shared_link() {
    local link
    link=$(sed -n "s|^Phone/PhoneDialog/Sheet/Message  \"\($2\)\"  \[.*|\1|p" "$work/$1.log" | head -n 1)
    [[ -n $link ]] || { echo "The $1 player shared no link" >&2; exit 1; }
    echo "$link"
}
