# For the tests in which two players meet on one game server: starting and stopping the server, and playing a script
# as one of the players. The caller sets `playtest`, `server_program`, `work` (a scratch folder) and `play_scripts`
# (the folder of its scripts), and its exit trap ends `server` while it is set.

# start_server [OPTIONS]: the standard ports may be held for a while by another run of a test like this one, so a
# server that cannot bind them is started again, for up to five minutes.
start_server() {
    local tries=0
    until try_server "$@"; do
        ((++tries < 60)) || { echo "The server's ports stayed taken"; cat "$work/server.log"; exit 1; }
        sleep 5
    done
}

try_server() {
    "$server_program" --data-dir "$work/server" "$@" >"$work/server.log" 2>&1 &
    server=$!
    local deadline=$((SECONDS + 30))
    until grep -q Serving "$work/server.log"; do
        kill -0 "$server" 2>/dev/null || { wait "$server" || true; server=; return 1; }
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
    "$playtest" --data-dir "$work/$player" "$@" "$play_scripts/$script.play" >"$work/$player.log" 2>&1 ||
        { cp "$work/$player.log" "failed_$script.log"; tail -n 60 "$work/$player.log"; exit 1; }
}
