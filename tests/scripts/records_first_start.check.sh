#!/usr/bin/env bash
set -eu
keys=$(sqlite3 "$1/prefs.sqlite3" "SELECT key || '=' || kind || ':' || value FROM prefs ORDER BY key")
[ "$keys" = "$(printf 'firsttime4=int:1\nwritecamerapermission=int:2\nwriteexternalpermission=int:2')" ] || { echo "unexpected store: $keys"; exit 1; }
