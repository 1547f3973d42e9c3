# Runs a virtual X server for a script that works the game's real window, and reads its pixels.
# Source it, then call start_screen WIDTH HEIGHT. It ends the server, and everything else started in the background,
# when the script ends. A script that cannot have a server ends with the code that ctest counts as a skip.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
readonly skipped=77

# until_true COMMAND...: waits a minute at most for it to succeed.
until_true() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Never came true: $*"; exit 1; }
        sleep 0.05
    done
}

start_screen() {
    if ! command -v Xvfb >/dev/null; then
        echo "Skipped: there is no Xvfb to open the window on (the package xvfb)."
        exit $skipped
    fi
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
    local deadline=$((SECONDS + 20))
    until [[ -s $work/display ]]; do
        if ! kill -0 $! 2>/dev/null || ((SECONDS >= deadline)); then
            echo "Skipped: Xvfb could not start."
            cat "$work/server.log"
            exit $skipped
        fi
        sleep 0.05
    done
    export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11
}

# The server keeps its screen in a file: a header, a palette, and four bytes a pixel.
header_field() { od -An -tu4 --endian=big -j "$1" -N 4 "$work/Xvfb_screen0"; }

# pixel X Y: prints the pixel as RRGGBB.
pixel() {
    local offset=$(($(header_field 0) + $(header_field 76) * 12 + $2 * $(header_field 48) + $1 * 4))
    local value
    value=$(od -An -tx4 --endian=little -j $offset -N 4 "$work/Xvfb_screen0")
    echo "${value: -6}"
}

# pixel_is X Y RRGGBB
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }

# pixel_near X Y RRGGBB: the same, but for a few steps in each channel, which software drawing varies by.
pixel_near() {
    local actual
    actual=$(pixel "$1" "$2")
    for shift in 16 8 0; do
        local a=$(((16#$actual >> shift) & 255)) b=$(((16#$3 >> shift) & 255))
        ((a - b <= 6 && b - a <= 6)) || return 1
    done
}
