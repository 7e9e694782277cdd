#!/usr/bin/env bash
# Seeds a KYC scenario: a stored player (menu_seed.sh) whose Aadhaar, PAN and bank account were
# submitted to the payment host, then the statuses of /__control/kyc.
# Usage: kyc_seed.sh DATA_DIR USER_JSON [KYC_CONTROL_JSON]   (userId is added to the control body)
# The fixture's document and bank values are in kyc_fixture.txt, which the checks grep the run for.
set -eu
here=$(dirname "$0")
data=$1 body=$2 control=${3:-}
"$here/menu_seed.sh" "$data" "$body"
id=$(cat "$data/seeded-user-id")
setting() { sed -E "s/.*\"$1\":\"([^\"]+)\".*/\1/;t;d" "$data/settings.json" | head -1; }
api=$(setting apiBaseUrl) pay=$(setting paymentBaseUrl)
photo='iVBORw0KGgoAAAANSUhEUgAAAAgAAAAFCAIAAAD38zoCAAAAEUlEQVR4nGOI6rmDFTHQQQIAF7RGUXqxr7oAAAAASUVORK5CYII='
mapfile -t f <"$here/kyc_fixture.txt"  # aadhaar, aadhaar name, pan, pan name, account, holder, ifsc, bank, city
post() {
  curl -sf -H 'x-access-token: ludo-dev-token' "$@" "$pay/index.php/Kyc/addKyc" | grep -q '"success":"1"' \
    || { echo "addKyc refused"; exit 1; }
}
post --data-urlencode "userId=$id" --data-urlencode "aadharNo=${f[0]}" --data-urlencode "aadharUserName=${f[1]}" \
  --data-urlencode "aadharFrontImg=$photo" --data-urlencode "aadharBackImg=$photo"
post --data-urlencode "userId=$id" --data-urlencode "panNo=${f[2]}" --data-urlencode "panUserName=${f[3]}" \
  --data-urlencode "panImg=$photo"
post --data-urlencode "userId=$id" --data-urlencode "accno=${f[4]}" --data-urlencode "accHolderName=${f[5]}" \
  --data-urlencode "ifsc=${f[6]}" --data-urlencode "bankName=${f[7]}" --data-urlencode "bankCity=${f[8]}"
if [ -n "$control" ]; then
  curl -sf -H 'content-type: application/json' -d "{\"userId\":\"$id\",${control#\{}" "$api/__control/kyc" >/dev/null
fi
