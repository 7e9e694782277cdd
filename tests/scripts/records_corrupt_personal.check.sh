#!/usr/bin/env bash
set -eu
q() { sqlite3 "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key = '$2'"; }
expected='{"userId":"","userName":"Guest","emailId":"","mobileNo":"","password":"","referralCode":"","socialId":"","coins":"000","bonus":"000","winWallet":"000","mainWallet":"000","loginType":0,"isKycApproved":false,"isMobileVerified":false,"totalWin":0,"totalLoss":0,"imageUrl":"http://127.0.0.1:3001/images/default-avatar.png"}'
personal=$(q "$1" PlayerPersonalDetails)
[ "$personal" = "$expected" ] || { echo "personal record: $personal"; exit 1; }
progress=$(q "$1" PlayerProgressData)
[ "$progress" = '{"profilePicture":"dog","socialId":"","winMatches":null}' ] || { echo "progress record: $progress"; exit 1; }
for key in SettingsData MatchDetails; do
  [ -z "$(q "$1" $key)" ] || { echo "$key was stored"; exit 1; }
done
