#!/usr/bin/env bash
# A player and a rival with games 2 h (a loss), 3 days and 20 days (wins) ago, so today has no winners.
set -eu
data=$1 here=$(dirname "$0")
"$here/menu_seed.sh" "$data" '{"mobile":"9876500421","name":"Asha","mainWallet":"100"}'
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
me=$(cat "$data/seeded-user-id")
rival=$(curl -sf -H 'content-type: application/json' -d '{"mobile":"9876500422","name":"Ravi"}' "$api/__control/users" |
  sed -E 's/.*"userId":"?([0-9]+)"?.*/\1/')
game() { curl -sf -H 'content-type: application/json' -d "$1" "$api/__control/games" >/dev/null; }
game "{\"userId\":\"$me\",\"isWin\":\"Loss\",\"amount\":\"10\",\"bet\":\"10\",\"tableId\":701,\"agoSeconds\":7200}"
game "{\"userId\":\"$rival\",\"isWin\":\"Win\",\"amount\":\"36.5\",\"bet\":\"20\",\"agoSeconds\":259200}"
game "{\"userId\":\"$me\",\"isWin\":\"Win\",\"amount\":\"90\",\"bet\":\"50\",\"tableId\":702,\"agoSeconds\":1728000}"
