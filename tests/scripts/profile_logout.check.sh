#!/usr/bin/env bash
# The logout left no record of the player and no stored password; the only key is the spin countdown
# the home screen it opened wrote for the guest.
set -eu
keys=$(sqlite3 "$1/prefs.sqlite3" "SELECT key FROM prefs WHERE key <> 'spinTimerEnd'")
[ -z "$keys" ] || { echo "keys left: $keys"; exit 1; }
hex=$(printf '%s' 1234 | od -An -tx1 | tr -d ' \n')
if [ -f "$1/credentials" ] && grep -q "$hex" "$1/credentials"; then echo "password still stored"; exit 1; fi
