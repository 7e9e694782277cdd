#!/usr/bin/env bash
# CPU share of the window build on a screen left alone: its own Xvfb and dev server, a fresh data
# directory (no player: the Login page after the splash; or one set up by SETUP), then utime+stime of
# the process from /proc over 10 s, after SETTLE seconds (default 6). A SCENARIO script may first walk
# to the screen to measure (bench/window_board.ludo: the live practice board).
# Usage: bench/window_cpu_share.sh LUDO_BINARY [SETUP [SCENARIO]]   (SDL_RENDER_DRIVER=software to force
# SDL's software renderer; XVFB_DISPLAY picks the display number, default 97)
set -eu
ludo=$1 setup=${2:-} scenario=${3:-}
here=$(cd "$(dirname "$0")/.." && pwd)
display=:${XVFB_DISPLAY:-97}
work=$(mktemp -d) app= dev= xvfb=
trap 'kill $app $dev $xvfb 2>/dev/null; rm -rf "$work"' EXIT
Xvfb "$display" -screen 0 800x1400x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
node "$here/devserver" --api-port 0 --tournament-port 0 --payment-port 0 --payment2-port 0 --quiet \
  >"$work/dev.out" 2>/dev/null & dev=$!
for _ in $(seq 100); do grep -q 'devserver listening' "$work/dev.out" && break; sleep 0.1; done
line=$(grep -m1 'devserver listening' "$work/dev.out")
port() { sed -E "s/.*$1=([0-9]+).*/\1/" <<<"$line"; }
mkdir -p "$work/data"
printf '{"apiBaseUrl":"http://127.0.0.1:%s","tournamentBaseUrl":"http://127.0.0.1:%s","matchServerUrl":"http://127.0.0.1:%s"}\n' \
  "$(port api)" "$(port tournament)" "$(port tournament)" >"$work/data/settings.json"
[ -n "$setup" ] && "$setup" "$work/data"
DISPLAY=$display SDL_AUDIODRIVER=dummy "$ludo" --data-dir "$work/data" --settings "$work/data/settings.json" \
  ${scenario:+--script "$scenario"} 2>"$work/ludo.log" & app=$!
sleep "${SETTLE:-6}"
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
a=$(ticks); sleep 10; b=$(ticks)
hz=$(getconf CLK_TCK)
echo "$((100 * (b - a) / (10 * hz)))% of a core over 10 s ($((b - a)) ticks); $(grep -m1 -o 'window: .*' "$work/ludo.log")"
