#!/usr/bin/env bash
set -eu
keys=$(sqlite3 "$1/prefs.sqlite3" "SELECT key || '=' || kind || ':' || value FROM prefs ORDER BY key")
[ "$keys" = "firsttime4=int:1" ] || { echo "unexpected store: $keys"; exit 1; }
