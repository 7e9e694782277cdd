#!/bin/sh
# Two runs with one seed print the same report; another seed prints another.
set -e
sim="$1"
a=$("$sim" --matches 2000 --seed 42 2>/dev/null)
b=$("$sim" --matches 2000 --seed 42 2>/dev/null)
c=$("$sim" --matches 2000 --seed 43 2>/dev/null)
[ "$a" = "$b" ] || { echo "same seed, different reports"; echo "$a"; echo "$b"; exit 1; }
[ "$a" != "$c" ] || { echo "different seeds, same report"; exit 1; }
echo "$a"
