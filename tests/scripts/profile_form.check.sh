#!/usr/bin/env bash
# One profile update reached the server, with "India"; the server and the stored record have the
# e-mail, and the progress record with the chosen avatar was stored and uploaded. No picture upload.
set -eu
data=$1
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
id=$(cat "$data/seeded-user-id")
updates=$(curl -sf "$api/__control/requests?host=api&path=/updateProfile")
[ "$(grep -o '"path":"/updateProfile"' <<<"$updates" | wc -l)" -eq 1 ] || { echo "not one update: $updates"; exit 1; }
grep -q '"country_name":"India"' <<<"$updates" || { echo "no country: $updates"; exit 1; }
curl -sf "$api/__control/users/$id" | grep -q '"emailId":"asha@mail.example"' || { echo "server e-mail not changed"; exit 1; }
sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='PlayerPersonalDetails'" | grep -q '"emailId":"asha@mail.example"'
sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='PlayerProgressData'" | grep -q '"profilePicture":"girl"'
curl -sf "$api/__control/requests?host=api&path=/updateplayerProgress" | grep -q 'girl' || { echo "progress not uploaded"; exit 1; }
[ "$(curl -sf "$api/__control/requests?host=api&path=/updateimage" | grep -c '"path"' || true)" -eq 0 ] || { echo "a picture upload"; exit 1; }
file profile-form.png | grep -q 'PNG image data, 720 x 1280' || { echo "no picture"; exit 1; }
