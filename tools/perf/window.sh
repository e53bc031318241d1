#!/usr/bin/env bash
# window.sh BUILD: runs the real game in a 540 x 960 window on the current display (software GL will do), and
# reports its peak memory and how much processor time it takes while focused and while another window has the
# focus. Run it as: xvfb-run --auto-servernum --server-args="-screen 0 800x1067x24" tools/perf/window.sh build
set -euo pipefail
build=$1
seconds=${SECONDS_EACH:-10}
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy LANG=C.UTF-8
XDG_DATA_HOME=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$XDG_DATA_HOME"' EXIT

# Processor seconds, of all the game's threads, that pass in the next $seconds.
busy() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    echo "scale=3; ($after - $before) / $(getconf CLK_TCK) / $seconds" | bc
}

"$build/quillmere" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillmere$')
xdotool windowfocus "$window"
sleep 5
focused=$(busy)

xmessage -geometry +600+10 "elsewhere" &
other=$(timeout 20 xdotool search --sync --onlyvisible --name '^xmessage$' | head -n 1)
xdotool windowfocus "$other"
sleep 1
unfocused=$(busy)

echo "processor seconds per second: focused $focused, unfocused $unfocused"
grep -E "VmHWM|VmRSS" "/proc/$game/status"
