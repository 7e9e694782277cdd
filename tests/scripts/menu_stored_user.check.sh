#!/usr/bin/env bash
# The refreshed record is stored; the referral credit went once to the main wallet (100 + 25).
set -eu
stored=$(sqlite3 "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key='PlayerPersonalDetails'")
grep -q '"mainWallet":"125"' <<<"$stored" || { echo "stored: $stored"; exit 1; }
grep -q '"coins":"175.5"' <<<"$stored" || { echo "stored: $stored"; exit 1; }
grep -q '"password":""' <<<"$stored" || { echo "password stored in the clear"; exit 1; }
