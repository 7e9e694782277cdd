#!/usr/bin/env bash
# Checks a KYC document scenario after its run: the payment host holds the document with a served photo
# address per side, and the app's log carries neither the document's number, the holder's name nor
# any photo as base64 text.
# Usage: kyc_documents_check.sh DATA_DIR NUMBER NAME [PHOTO_KEYS...]   (keys of the getKyc "data"; with
# none, the document was refused and only the log is checked)
set -eu
data=$1 number=$2 name=$3
shift 3
log=$data/ludo.log
if grep -nF -e "$number" -e "$name" "$log"; then echo "the log carries the document's number or name"; exit 1; fi
if grep -nE '[A-Za-z0-9+/]{120,}' "$log"; then echo "the log carries base64 text"; exit 1; fi
[ $# -gt 0 ] || exit 0
pay=$(sed -E 's/.*"paymentBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
id=$(cat "$data/seeded-user-id")
reply=$(curl -sf -H 'x-access-token: ludo-dev-token' --data-urlencode "userId=$id" "$pay/index.php/Kyc/getKyc")
grep -qF "$number" <<<"$reply" || { echo "the payment host has no document $number: $reply"; exit 1; }
for key in "$@"; do
  address=$(sed -E "s/.*\"$key\":\"([^\"]+)\".*/\1/;t;d" <<<"$reply")
  [ -n "$address" ] || { echo "no photo address under $key: $reply"; exit 1; }
  curl -sf "$address" | head -c 8 | od -An -tx1 | grep -q '89 50 4e 47' || { echo "$key is not a served PNG"; exit 1; }
done
