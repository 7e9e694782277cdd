#!/usr/bin/env bash
# The server now binds the login to this device, and the phone stored the moved record.
set -eu
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$1/settings.json" | head -1)
id=$(cat "$1/seeded-user-id")
curl -sf "$api/__control/users/$id" | grep -qv '"deviceId":"another-phone"' || { echo "device not moved"; exit 1; }
sqlite3 "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key='PlayerPersonalDetails'" | grep -q '"mainWallet":"40"'
