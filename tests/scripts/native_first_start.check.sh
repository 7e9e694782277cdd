#!/usr/bin/env bash
set -eu
data=$1 ludo=$2
dialogs() { sed -n 's/^I permission dialog \(.*\) shown$/\1/p' "$1" | tr '\n' ' '; }

# The sequence's dialogs in order, the camera's among them; RECORD_AUDIO is granted and skipped.
shown=$(dialogs "$data/ludo.log")
sequence=$(sed 's/android.permission.CAMERA //' <<<"$shown")
[ "$sequence" = "android.permission.READ_SMS android.permission.RECEIVE_SMS android.permission.WRITE_EXTERNAL_STORAGE " ] ||
  { echo "dialogs: $shown"; exit 1; }
grep -q "android.permission.CAMERA" <<<"$shown" || { echo "no camera request"; exit 1; }
grep -q "^I permission android.permission.RECORD_AUDIO granted: True$" "$data/ludo.log" ||
  { echo "RECORD_AUDIO not skipped as granted"; exit 1; }

# Each dialog of the sequence shows after a focus regain.
awk '/^I focus True/ { regained = 1 }
     /^I permission dialog .* shown$/ { if (shown++ && !regained) { print "no regain before " $0; bad = 1 } regained = 0 }
     END { exit bad }' "$data/ludo.log"

keys=$(sqlite3 "$data/prefs.sqlite3" "SELECT key || '=' || value FROM prefs WHERE key LIKE 'write%' ORDER BY key")
[ "$keys" = "$(printf 'writecamerapermission=2\nwriteexternalpermission=2')" ] || { echo "stored: $keys"; exit 1; }

# A second start asks nothing.
"$ludo" --headless --seed 7 --data-dir "$data" --settings "$data/settings.json" --frames 30 2>"$data/second.log"
[ -z "$(dialogs "$data/second.log")" ] || { echo "second start asked: $(dialogs "$data/second.log")"; exit 1; }
