#!/usr/bin/env bash
# After the logout the app ran to its end: not one key is left, and the password went with them.
set -eu
keys=$(sqlite3 "$1/prefs.sqlite3" "SELECT COUNT(*) FROM prefs")
[ "$keys" = 0 ] || { echo "keys left: $(sqlite3 "$1/prefs.sqlite3" "SELECT key FROM prefs")"; exit 1; }
hex=$(printf '%s' 1234 | od -An -tx1 | tr -d ' \n')
if [ -f "$1/credentials" ] && grep -q "$hex" "$1/credentials"; then echo "password still stored"; exit 1; fi
