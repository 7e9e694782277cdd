#!/usr/bin/env bash
# Passes when the script run exits 1 and names the failing line.
ludo=$1 script=$2 data=$3
out=$("$ludo" --headless --data-dir "$data" --script "$script" 2>&1)
code=$?
[ "$code" -eq 1 ] || { echo "expected exit 1, got $code: $out"; exit 1; }
grep -q '^FAIL 3: no visible text contains' <<<"$out" || { echo "no FAIL line: $out"; exit 1; }
