#!/bin/sh
# Two runs with one seed print the same report, on one thread or eight; another seed prints another.
set -e
sim="$1"
a=$("$sim" --matches 2000 --seed 42 2>/dev/null)
b=$("$sim" --matches 2000 --seed 42 2>/dev/null)
c=$("$sim" --matches 2000 --seed 43 2>/dev/null)
d=$("$sim" --matches 2000 --seed 42 --jobs 8 2>/dev/null)
e=$("$sim" --matches 2000 --seed 42 --jobs 3 --check 2>/dev/null)
f=$("$sim" --matches 2000 --seed 42 --jobs 1 --check 2>/dev/null)
[ "$a" = "$b" ] || { echo "same seed, different reports"; echo "$a"; echo "$b"; exit 1; }
[ "$a" = "$d" ] || { echo "same seed, different reports on 1 and 8 jobs"; echo "$a"; echo "$d"; exit 1; }
[ "$e" = "$f" ] || { echo "same seed, different checked reports on 1 and 3 jobs"; echo "$e"; echo "$f"; exit 1; }
[ "$a" != "$c" ] || { echo "different seeds, same report"; exit 1; }
"$sim" --help >/dev/null || { echo "--help does not exit 0"; exit 1; }
echo "$a"
