#!/usr/bin/env bash
# Seeds a menu scenario: creates a player on the dev server from a JSON body of /__control/users
# (password 1234), then stores that player on the phone as a previous login would have left it.
# Usage: menu_seed.sh DATA_DIR USER_JSON [EXTRA_CONTROL_JSON]   (the extra body goes to /__control/user)
set -eu
data=$1 body=$2 extra=${3:-}
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
reply=$(curl -sf -H 'content-type: application/json' -d "$body" "$api/__control/users")
id=$(sed -E 's/.*"userId":"?([0-9]+)"?.*/\1/' <<<"$reply")
mobile=$(sed -E 's/.*"mobile":"([0-9]+)".*/\1/' <<<"$body")
if [ -n "$extra" ]; then
  curl -sf -H 'content-type: application/json' -d "{\"userId\":\"$id\",${extra#\{}" "$api/__control/user" >/dev/null
fi
# The password lives in the credential file, never in the stored record.
sed -i 's/^{/{"credentialStore":"file",/' "$data/settings.json"
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }
(umask 077; printf '%s %s\n' "$(hex PlayerPersonalDetails.password)" "$(hex 1234)" >"$data/credentials")
player="{\"userId\":\"$id\",\"userName\":\"Stored Name\",\"emailId\":\"\",\"mobileNo\":\"$mobile\",\"password\":\"\",\"referralCode\":\"\",\"socialId\":\"\",\"coins\":\"000\",\"bonus\":\"000\",\"winWallet\":\"000\",\"mainWallet\":\"000\",\"loginType\":0,\"isKycApproved\":false,\"isMobileVerified\":true,\"totalWin\":0,\"totalLoss\":0,\"imageUrl\":\"\"}"
sqlite3 "$data/prefs.sqlite3" <<SQL
CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);
INSERT INTO prefs VALUES ('firsttime4', 'int', 1);
INSERT INTO prefs VALUES ('PlayerPersonalDetails', 'string', '$player');
SQL
echo "$id" >"$data/seeded-user-id"
