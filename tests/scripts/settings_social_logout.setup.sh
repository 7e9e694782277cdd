#!/usr/bin/env bash
# A player who signed in with a social account, stored as that login leaves it. The dev server finds a
# login by mobile number or social id, so the mobile number stands in for the social id.
set -eu
"$(dirname "$0")/menu_seed.sh" "$1" '{"mobile":"9876500302","mainWallet":"100","winWallet":"50.5"}'
sqlite3 "$1/prefs.sqlite3" "UPDATE prefs SET value = replace(replace(value, '\"loginType\":0', '\"loginType\":2'),
  '\"socialId\":\"\"', '\"socialId\":\"9876500302\"') WHERE key = 'PlayerPersonalDetails'"
