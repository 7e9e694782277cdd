#!/usr/bin/env bash
# A seeded player with 3 classic wins of 5 played against the computer, and the hub in place of the
# Profile screen.
set -eu
"$(dirname "$0")/menu_seed.sh" "$1" '{"mobile":"9876500461","name":"Asha","mainWallet":"150"}'
sed -i 's/^{/{"profileHub":true,/' "$1/settings.json"
progress='{"profilePicture":"user","socialId":"","winMatches":[3,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}'
sqlite3 "$1/prefs.sqlite3" "INSERT INTO prefs VALUES ('PlayerProgressData', 'string', '$progress');"
