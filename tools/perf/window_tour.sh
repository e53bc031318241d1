#!/usr/bin/env bash
# window_tour.sh BUILD: plays the real game in its window on the current display (software GL will do) as a
# returning player who goes to the hangar, the plane shop and a battle, and back to the map, and reports the
# game's memory after each. Run it as:
#     xvfb-run --auto-servernum --server-args="-screen 0 800x1067x24" tools/perf/window_tour.sh build
# which gives a window of 540 x 960; a screen of 1400 x 2600 gives one of 1314 x 2336. The clicks go to where
# the driver finds the buttons on a screen 540 wide, scaled to the window's width. SHOTS=DIR keeps a picture of
# the screen after each click, SMAPS=DIR the game's map of its memory at each report.
#
# Beside the resident memory and its peak, each report gives what of it the graphics driver's libraries take
# (Mesa's, and the compiler and the libraries that it loads for its shaders: the pages of their files that are
# in memory, summed from /proc/PID/smaps) and the game's own memory, the rest, now and at the peak.
set -euo pipefail
build=$(realpath "$1")
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy LANG=C.UTF-8
XDG_DATA_HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$XDG_DATA_HOME"' EXIT

# The driver makes a returning player's save, whose greetings of the day are over.
journeys=$(dirname "$0")/../../tests/journeys
(cd "$journeys" && printf 'set player_gold int 100000\ninclude steps/to_menu.play\n' |
    "$build/playtest" --data-dir "$XDG_DATA_HOME/quillmere" --now "$(date '+%F %T')" >/dev/null)

"$build/quillmere" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillmere$')
xdotool windowfocus "$window"
width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')

driver='(_dri[.]so|libgallium|libLLVM|libz3|libglapi|libGLX_mesa|libGLdispatch|libGLX[.]so|libGL[.]so|libdrm|libxshmfence|libsensors|libelf)'
memory() {
    if [[ -n ${SMAPS:-} ]]; then cp "/proc/$game/smaps" "$SMAPS/${1// /-}.smaps"; fi
    local libraries
    libraries=$(awk -v driver="$driver" '/^[0-9a-f]+-[0-9a-f]+ / {name = $6} /^Rss:/ && name ~ driver {kb += $2}
                                          END {print kb + 0}' "/proc/$game/smaps")
    echo "$1: $(awk -v libraries="$libraries" '/VmRSS/ {rss = $2} /VmHWM/ {hwm = $2} END {
        printf "%.1f MB resident, peak %.1f MB; the driver'"'"'s libraries %.1f MB; the game'"'"'s own %.1f MB, peak %.1f MB",
               rss / 1024, hwm / 1024, libraries / 1024, (rss - libraries) / 1024, (hwm - libraries) / 1024}' "/proc/$game/status")"
}
click() {
    xdotool mousemove --window "$window" $(($1 * width / 540)) $(($2 * width / 540)) click 1
    sleep "$3"
    if [[ -n ${SHOTS:-} ]]; then xwd -root -silent >"$SHOTS/$1-$2.xwd"; fi
}

sleep 10
# The season's event greets each start with its popup, which the back key puts away.
xdotool key Escape
sleep 2
memory "home tab"
click 64 701 4   # Hangar
memory "hangar"
click 64 379 4   # its plane shop
memory "plane shop"
click 46 96 2    # back to the hangar
click 46 96 4    # back to the home tab
click 270 807 3  # Play: the map
click 105 715 3  # the first level
click 270 776 40 # into the battle, which the plane waits out where it starts
memory "battle"
# Escape pauses; the pause's Quit, once confirmed, leads back to the map of levels.
xdotool key Escape
sleep 2
click 376 593 2  # Quit
click 270 552 6  # and yes
memory "back on the map"
