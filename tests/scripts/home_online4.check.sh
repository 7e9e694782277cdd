#!/usr/bin/env bash
# The four-player choice was stored (the online mode is set after the store, in memory).
set -eu
stored=$(sqlite3 "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key='MatchDetails'")
grep -q '"numberOfPlayers":4' <<<"$stored" || { echo "stored: $stored"; exit 1; }
