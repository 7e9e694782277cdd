#!/usr/bin/env bash
# The analytics lines, in order, exactly as the screens have always logged them.
set -eu
lines=$(grep '^I analytics: ' "$1/ludo.log" | tr '\n' '|')
expected="I analytics: Main_Menu|I analytics: Settings|I analytics: Main_Menu|I analytics: PracticeMode|"
expected+="I analytics: PracticeMode PlayPracticeMode=|"
[ "$lines" = "$expected" ] || { echo "analytics lines: $lines"; exit 1; }
