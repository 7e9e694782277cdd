#!/usr/bin/env bash
# Start-up of the menu with a stored player against the local dev server: wall time from process
# start until the first frame that shows the MainMenu screen (headless, virtual time, so the 2 s
# splash costs 60 frames, not 2 s), and the peak resident memory of that run.
# Usage: bench/menu_startup.sh [LUDO_BINARY] [RUNS]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
ludo=${1:-$here/build/release/bin/ludo} runs=${2:-20}
work=$(mktemp -d) && trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
node "$here/devserver" --api-port 0 --tournament-port 0 --payment-port 0 --payment2-port 0 --quiet \
  >"$work/devserver.out" 2>"$work/devserver.log" &
server=$!
for _ in $(seq 100); do grep -q 'devserver listening' "$work/devserver.out" && break; sleep 0.1; done
line=$(grep -m1 'devserver listening' "$work/devserver.out")
port() { sed -E "s/.*$1=([0-9]+).*/\1/" <<<"$line"; }
mkdir -p "$work/data"
printf '{"apiBaseUrl":"http://127.0.0.1:%s","tournamentBaseUrl":"http://127.0.0.1:%s","matchServerUrl":"http://127.0.0.1:%s"}\n' \
  "$(port api)" "$(port tournament)" "$(port tournament)" >"$work/data/settings.json"
"$here/tests/scripts/menu_seed.sh" "$work/data" '{"mobile":"9876500099","mainWallet":"100"}'
# The balance text belongs to the MainMenu screen, so the script ends on the frame that shows it.
printf 'until \xe2\x82\xb9 5\n' >"$work/start.ludo"
times=() peak=0
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$work/rss" "$ludo" --headless --data-dir "$work/data" --settings "$work/data/settings.json" \
    --script "$work/start.ludo" >/dev/null 2>"$work/run.log"
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
  rss=$(tail -1 "$work/rss"); [ "$rss" -gt "$peak" ] && peak=$rss
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "menu start-up to first MainMenu frame: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms," \
  "max ${sorted[$((runs - 1))]} ms over $runs runs; peak memory $((peak / 1024)) MB ($peak KB)"
