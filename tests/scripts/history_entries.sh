#!/usr/bin/env bash
# Gives a seeded player a wallet history through the dev server's own flows: a coupon, a UPI payment,
# a spin credit, a withdrawal and a transfer to a player who signed up with their code, plus a played
# match with its opponents as the match server records it.
# Usage: history_entries.sh DATA_DIR   (after menu_seed.sh, which leaves the user id there)
set -eu
data=$1
id=$(cat "$data/seeded-user-id")
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
pay=$(sed -E 's/.*"paymentBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
token='x-access-token: ludo-dev-token'
form() { curl -sf -H "$token" "$api$1" "${@:2}" >/dev/null; }
form /getCoupons -d "userId=$id" -d couponCode=WELCOME50
curl -sf -X POST "$pay/index.php/Register/payupi/O1/$id/1/100/confirm" >/dev/null
form /transferamount -d "userId=$id" -d amount=2.5
code=$(curl -sf "$api/__control/users/$id" | sed -E 's/.*"referalCode":"([^"]*)".*/\1/')
friend=$(curl -sf -H 'content-type: application/json' -d "{\"mobile\":\"9876500399\",\"name\":\"Ravi\",\"referalCode\":\"$code\"}" \
  "$api/__control/users" | sed -E 's/.*"userId":"?([0-9]+)"?.*/\1/')
form /transferAmountBitweenUsers -d "senderId=$id" -d "recieverId=$friend" -d amount=10
form /withdraw -d "user_id=$id" -d type=upi -d upi_id=asha@upi -d amount=100
curl -sf -H 'content-type: application/json' "$api/__control/ledger" -d "{\"userId\":\"$id\",\"kind\":\"game\",\"entry\":{
  \"userId\":$id,\"tableId\":7,\"betvalue\":10,\"isWin\":\"Win\",\"coins\":8,\"created\":\"$(date +%Y-%m-%dT%H:%M:%S)\",
  \"subusers\":[{\"tableId\":\"7\",\"userId\":\"$friend\",\"isWin\":\"Loss\",\"profile_img\":\"\",\"user_name\":\"Ravi\"},
                {\"tableId\":\"7\",\"userId\":\"-1\",\"isWin\":\"Loss\",\"profile_img\":\"\",\"user_name\":\"Meena\"}]}}" >/dev/null
# A large payment, to show a long amount on its chip.
curl -sf -H 'content-type: application/json' "$api/__control/ledger" -d "{\"userId\":\"$id\",\"kind\":\"payment\",\"entry\":{
  \"paymentType\":\"upi\",\"status\":\"Success\",\"amount\":98765.25,\"created\":\"$(date +%Y-%m-%dT%H:%M:%S)\"}}" >/dev/null
