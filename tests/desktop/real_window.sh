#!/usr/bin/env bash
# Works the controls of scenes/Probes/Controls through a real window, and watches the pixels answer.
# Usage: real_window.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

until_true() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Never came true: $*"; exit 1; }
        sleep 0.05
    done
}

# The server keeps its screen in a file: a header, a palette, and four bytes a pixel.
header_field() { od -An -tu4 --endian=big -j "$1" -N 4 "$work/Xvfb_screen0"; }

# pixel_is X Y RRGGBB
pixel_is() {
    local offset=$(($(header_field 0) + $(header_field 76) * 12 + $2 * $(header_field 48) + $1 * 4))
    [[ $(od -An -tx4 --endian=little -j $offset -N 4 "$work/Xvfb_screen0") == *$3 ]]
}

Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" &
until_true test -s "$work/display"
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11

"$program" --data-dir "$work/data" --content tests/content --scene Probes/Controls &
game=$!
backdrop=101828 lit=30d070 hint=405070 field=202c44

until_true pixel_is 2 2 $backdrop
window=$(xdotool search --sync --name '^Velotrax$')
xdotool windowfocus --sync "$window"

echo "A tap turns the toggle on."
until_true pixel_is 270 216 $field
xdotool mousemove 270 216 click 1
until_true pixel_is 270 216 $lit

echo "A drag fills the slider."
until_true pixel_is 380 324 $field
xdotool mousemove 100 324 mousedown 1 mousemove 250 324 mousemove 420 324 mouseup 1
until_true pixel_is 380 324 $lit

echo "Typing takes the hint out of the input field, and erasing brings it back."
until_true pixel_is 440 432 $hint
xdotool mousemove 270 432 click 1 type a
until_true pixel_is 440 432 $field
xdotool key BackSpace
until_true pixel_is 440 432 $hint

echo "It plays on after being out of sight, and the tap that brings it back counts."
xdotool windowunmap --sync "$window" windowmap --sync "$window"
until_true pixel_is 270 216 $lit
# The tap comes hard on the focus, as when a click brings the window forward: the game reads the two together.
xdotool windowfocus --sync "$window" mousemove 270 216 click 1
until_true pixel_is 270 216 $field

echo "Asked to end, it ends well."
kill -TERM $game
wait $game
