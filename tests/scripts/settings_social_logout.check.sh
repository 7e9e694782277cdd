#!/usr/bin/env bash
# The social logout kept the stored records: the user id is still stored, and still there after the
# app started again.
set -eu
id=$(cat "$1/seeded-user-id")
stored() { sqlite3 "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'PlayerPersonalDetails'"; }
stored "$1" | grep -q "\"userId\":\"$id\"" || { echo "user id gone after the logout"; exit 1; }
"$2" --headless --frames 30 --data-dir "$1" --settings "$1/settings.json" 2>/dev/null
stored "$1" | grep -q "\"userId\":\"$id\"" || { echo "user id gone after a restart"; exit 1; }
