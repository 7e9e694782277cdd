#!/usr/bin/env bash
# The server took the rename, one bank submission with the token and the typed details, and one
# support message; the logout left no record of the player and no stored password; no bank detail
# reached the log; every tab was pictured.
set -eu
data=$1
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
id=$(cat "$data/seeded-user-id")
curl -sf "$api/__control/users/$id" | grep -q '"name":"Asha Rao"' || { echo "server name not changed"; exit 1; }
kyc=$(curl -sf "$api/__control/requests?host=payment&path=/index.php/Kyc/addKyc")
[ "$(grep -o '"path":"/index.php/Kyc/addKyc"' <<<"$kyc" | wc -l)" -eq 1 ] || { echo "not one submission: $kyc"; exit 1; }
grep -q '"tokenMatched":true' <<<"$kyc" || { echo "submission without the token: $kyc"; exit 1; }
curl -sf "$api/__control/support?userId=$id" | grep -q 'The dice feel slow on my phone' || { echo "no support message"; exit 1; }
keys=$(sqlite3 "$data/prefs.sqlite3" "SELECT key FROM prefs WHERE key <> 'spinTimerEnd'")
[ -z "$keys" ] || { echo "keys left: $keys"; exit 1; }
hex=$(printf '%s' 1234 | od -An -tx1 | tr -d ' \n')
if [ -f "$data/credentials" ] && grep -q "$hex" "$data/credentials"; then echo "password still stored"; exit 1; fi
for secret in 30917264805 SBIN0001234 "ASHA RAO KUMARI"; do
  if grep -qF "$secret" "$data/ludo.log" "$data/ludo.out"; then echo "$secret in the log"; exit 1; fi
done
for shot in profilehub-profile profilehub-stats profilehub-transactions profilehub-kyc profilehub-bank profilehub-support; do
  file "$shot.png" | grep -q 'PNG image data, 720 x 1280' || { echo "no picture $shot"; exit 1; }
done
