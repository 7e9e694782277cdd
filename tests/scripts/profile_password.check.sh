#!/usr/bin/env bash
# The new password replaced the old one in the credential file at once, and neither the log nor the
# preference file holds it; after a change of balance on the server, a restart's login refresh with
# it is accepted (the new balance shows).
set -eu
data=$1 ludo=$2
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }
grep -q "$(hex xyz)\$" "$data/credentials" || { echo "new password not stored"; exit 1; }
if grep -q "$(hex 1234)\$" "$data/credentials"; then echo "old password still stored"; exit 1; fi
if grep -q -w -e xyz -e abcd "$data/ludo.log"; then echo "a password in the log"; exit 1; fi
if cat "$data"/prefs.sqlite3* | grep -a -q -w xyz; then echo "the password in the prefs"; exit 1; fi
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
curl -sf -H 'content-type: application/json' -d "{\"userId\":\"$(cat "$data/seeded-user-id")\",\"mainWallet\":\"175\"}" \
  "$api/__control/balance" >/dev/null
"$ludo" --headless --data-dir "$data" --settings "$data/settings.json" \
  --script "$(dirname "$0")/account/refresh_after_password_change.ludo" >"$data/restart.out" 2>"$data/restart.log" ||
  { cat "$data/restart.out"; echo "the restart's refresh failed"; exit 1; }
for shot in profile-menu.png profile-password.png; do
  file "$shot" | grep -q 'PNG image data, 720 x 1280' || { echo "no picture $shot"; exit 1; }
done
