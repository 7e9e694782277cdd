#!/usr/bin/env bash
# Seeds a redeem scenario: a stored player with ₹50 main and ₹250 winnings, and on the server a KYC
# bank record, approved unless KYC_STATE says otherwise.
# Usage: redeem_seed.sh DATA_DIR MOBILE [KYC_STATE]
set -eu
data=$1 mobile=$2 state=${3:-Verified} here=$(dirname "$0")
"$here/menu_seed.sh" "$data" "{\"mobile\":\"$mobile\",\"mainWallet\":\"50\",\"winWallet\":\"250\"}"
id=$(cat "$data/seeded-user-id")
pay=$(sed -E 's/.*"paymentBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
curl -sf -H 'x-access-token: ludo-dev-token' --data-urlencode "userId=$id" --data-urlencode "mobile=$mobile" \
  --data-urlencode 'accHolderName=Ravi Kumar' --data-urlencode 'accno=12345678901' --data-urlencode 'ifsc=SBIN0001234' \
  --data-urlencode 'bankName=State Bank' --data-urlencode 'bankCity=Pune' "$pay/index.php/Kyc/addKyc" >/dev/null
curl -sf -H 'content-type: application/json' -d "{\"userId\":\"$id\",\"state\":\"$state\"}" "$api/__control/kyc" >/dev/null
