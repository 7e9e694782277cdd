#!/usr/bin/env bash
# Creates a player on the dev server only (the phone keeps nothing), from a JSON body of
# /__control/users (password 1234 unless the body names one).
# Usage: account_server_user.sh DATA_DIR USER_JSON
set -eu
data=$1 body=$2
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
curl -sf -H 'content-type: application/json' -d "$body" "$api/__control/users" >/dev/null
