#!/usr/bin/env bash
# One multipart upload reached the server with the token, its part "file" a PNG named file.png; the
# stored record carries the address the server gave, which serves a 128 x 128 PNG the home fetched.
# The rename was posted twice and the server kept the accepted name.
set -eu
data=$1
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
id=$(cat "$data/seeded-user-id")
uploads=$(curl -sf "$api/__control/requests?host=api&path=/updateimage")
[ "$(grep -o '"path":"/updateimage"' <<<"$uploads" | wc -l)" -eq 1 ] || { echo "not one upload: $uploads"; exit 1; }
grep -q '"tokenMatched":true' <<<"$uploads" || { echo "upload without the token: $uploads"; exit 1; }
grep -q "\"fields\":{\"userid\":\"$id\"}" <<<"$uploads" || { echo "no userid: $uploads"; exit 1; }
grep -q '"files":\[{"name":"file","filename":"file.png","type":"image/png"' <<<"$uploads" || { echo "no file part: $uploads"; exit 1; }
stored=$(sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='PlayerPersonalDetails'")
url=$(sed -E 's/.*"imageUrl":"([^"]*)".*/\1/' <<<"$stored")
[[ $url == "$api/images/"* ]] || { echo "stored address: $url"; exit 1; }
curl -sf "$url" -o "$data/served.png"
file "$data/served.png" | grep -q 'PNG image data, 128 x 128' || { echo "served: $(file "$data/served.png")"; exit 1; }
grep -qF "download profile image $url" "$data/ludo.log" || { echo "the home did not fetch $url"; exit 1; }
grep -q '"userName":"Asha Rao"' <<<"$stored" || { echo "name not stored: $stored"; exit 1; }
[ "$(curl -sf "$api/__control/requests?host=api&path=/updateName" | grep -o '"path":"/updateName"' | wc -l)" -eq 2 ] || { echo "not two renames"; exit 1; }
curl -sf "$api/__control/users/$id" | grep -q '"name":"Asha Rao"' || { echo "server name not changed"; exit 1; }
for shot in profile-list.png profile-avatars.png profile-home.png; do
  file "$shot" | grep -q 'PNG image data, 720 x 1280' || { echo "no picture $shot"; exit 1; }
done
