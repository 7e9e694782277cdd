#!/usr/bin/env bash
# The later steps of the sign-up scenario, against the same dev server: log out (the home menu's
# logout deletes every stored preference), log in again on this phone, then log in on a second phone,
# move the login there and verify the number again. No step may leave the password or the OTP in the
# app's log or in its preference file.
set -eu
data=$1 ludo=$2
here=$(dirname "$0")
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
run() {  # data directory, script, log file
  "$ludo" --headless --seed 7 --data-dir "$1" --settings "$data/settings.json" --script "$here/account/$2" 2>"$3" \
    || { cat "$3" >&2; echo "$2 failed"; exit 1; }
}
grep -q -w 'otp sent to 98\*\*\*\*\*\*45: code 7391' "$data/devserver.log" || { echo "no OTP in the server log"; exit 1; }

sqlite3 "$data/prefs.sqlite3" "DELETE FROM prefs"
rm -f "$data/credentials"
run "$data" login_again.ludo "$data/login-again.log"

# The server only knows one device per account; the first phone is told apart by the id it keeps.
id=$(sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='PlayerPersonalDetails'" |
  sed -E 's/.*"userId":"([0-9]+)".*/\1/')
curl -sf -H 'content-type: application/json' -d "{\"userId\":\"$id\",\"deviceId\":\"first-phone\"}" \
  "$api/__control/user" >/dev/null
second="$data/second-phone"
rm -rf "$second" && mkdir -p "$second"
run "$second" login_on_second_phone.ludo "$data/second-phone.log"
curl -sf "$api/__control/users/$id" | grep -q '"deviceId":"first-phone"' && { echo "login not moved"; exit 1; }

for log in "$data/ludo.log" "$data/login-again.log" "$data/second-phone.log"; do
  if grep -q -w -e Zq9secret -e 7391 "$log"; then echo "secret in $log"; exit 1; fi
done
for dir in "$data" "$second"; do
  if cat "$dir"/prefs.sqlite3* | grep -a -q -w -e Zq9secret -e 7391; then echo "secret in $dir/prefs"; exit 1; fi
  sqlite3 "$dir/prefs.sqlite3" "SELECT value FROM prefs WHERE key='PlayerPersonalDetails'" | grep -q '"mobileNo":"9876512345"'
done
