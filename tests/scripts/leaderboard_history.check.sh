#!/usr/bin/env bash
# The history rows show the date as day/month/year, three blanks, then hours:minutes:seconds without
# leading zeros; the loss, two hours old, carries the date of two hours ago.
set -eu
dates=$(grep -oE '"[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}   [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}"' "$1/ludo.out" || true)
[ "$(wc -l <<<"$dates")" = 2 ] || { echo "expected two date texts, got: $dates"; exit 1; }
if grep -E '/0[0-9]/|   0[0-9]:|:0[0-9]' <<<"$dates"; then echo "leading zeros in a date text"; exit 1; fi
day=$(date -d '-2 hours' +%-d/%-m/%Y)
head -1 <<<"$dates" | grep -qF "\"$day   " || { echo "the loss is not dated $day: $dates"; exit 1; }
