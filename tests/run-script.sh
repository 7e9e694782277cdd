#!/usr/bin/env bash
# Runs one scenario script headless in a fresh data directory. A script with a line
# "# needs: devserver [flags...]" gets its own dev server on free ports, and settings pointing at it.
# A setup script beside it gets the data directory first (it may write settings.json there).
# A check script beside it gets the data directory and the app, to run later steps against the same server.
# A script with a line "# fails: TEXT" must fail instead, with a FAIL line containing TEXT.
set -u
ludo=$1 script=$2 data=$3
here=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$data" && mkdir -p "$data"
args=(--headless --seed 7 --data-dir "$data" --script "$script")

needs=$(grep -m1 '^# needs: devserver' "$script" || true)
server=
if [ -n "$needs" ]; then
  read -r -a flags <<<"${needs#\# needs: devserver}"
  node "$here/devserver" --api-port 0 --tournament-port 0 --payment-port 0 --payment2-port 0 --quiet \
    "${flags[@]}" >"$data/devserver.out" 2>"$data/devserver.log" &
  server=$!
  trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT
  for _ in $(seq 100); do
    grep -q 'devserver listening' "$data/devserver.out" && break
    sleep 0.1
  done
  line=$(grep -m1 'devserver listening' "$data/devserver.out") || { echo "dev server did not start"; cat "$data/devserver.log"; exit 1; }
  port() { sed -E "s/.*$1=([0-9]+).*/\1/" <<<"$line"; }
  api="http://127.0.0.1:$(port api)" tour="http://127.0.0.1:$(port tournament)"
  pay="http://127.0.0.1:$(port payment)" pay2="http://127.0.0.1:$(port payment2)"
  cat >"$data/settings.json" <<JSON
{"apiBaseUrl":"$api","tournamentBaseUrl":"$tour","matchServerUrl":"$tour","paymentBaseUrl":"$pay",
 "secondPaymentBaseUrl":"$pay2","imageBaseUrl":"$api/images/","socialPictureBaseUrl":"$api/social-picture/",
 "defaultAvatarUrl":"$api/images/default-avatar.png"}
JSON
  args+=(--settings "$data/settings.json")
fi

setup="${script%.ludo}.setup.sh"
[ -x "$setup" ] && { "$setup" "$data" || exit 1; }
# Without a dev server, a setup may leave the settings for the start itself.
[ -z "$needs" ] && [ -f "$data/settings.json" ] && args+=(--settings "$data/settings.json")
# The app's log stays beside its data for the check, and is shown as well.
"$ludo" "${args[@]}" 2>"$data/ludo.log" | tee "$data/ludo.out"
code=${PIPESTATUS[0]}
cat "$data/ludo.log" >&2
fails=$(sed -n 's/^# fails: //p' "$script" | head -1)
if [ -n "$fails" ]; then
  [ "$code" -eq 1 ] && grep -F "FAIL" "$data/ludo.out" | grep -qF -- "$fails" && exit 0
  echo "expected a failure containing \"$fails\", got exit $code"
  exit 1
fi
check="${script%.ludo}.check.sh"
if [ "$code" -eq 0 ] && [ -x "$check" ]; then "$check" "$data" "$ludo" || code=1; fi
exit $code
