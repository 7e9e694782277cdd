#!/usr/bin/env bash
# Fails when a document number, a name on a document or a bank detail of kyc_fixture.txt, or a
# document photo's address, appears in the app's log or its preference file (a run's data directory).
set -eu
data=$1 here=$(dirname "$0")
sqlite3 "$data/prefs.sqlite3" 'SELECT key, value FROM prefs' >"$data/prefs.txt"
mapfile -t f <"$here/kyc_fixture.txt"
for value in "${f[0]}" "${f[1]}" "${f[2]}" "${f[3]}" "${f[4]}" "${f[5]}" "${f[6]}"; do
  for file in "$data/ludo.log" "$data/prefs.txt"; do
    if grep -qiF -- "$value" "$file"; then echo "\"$value\" found in $(basename "$file")"; exit 1; fi
  done
done
if grep -qF '/kyc-images/' "$data/ludo.log" "$data/prefs.txt"; then echo "a photo address was logged or stored"; exit 1; fi
