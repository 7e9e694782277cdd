#!/usr/bin/env bash
# The links were opened, the share sheet carried the referral code, and the logout left not one key and
# no stored password.
set -eu
log="$1/ludo.log"
for page in /rules /terms /privacy; do
  grep -q "open url: http://127.0.0.1:[0-9]*$page" "$log" || { echo "not opened: $page"; exit 1; }
done
grep -qE "Use my referal code: LD[0-9]+\." "$log" || { echo "no share sheet"; exit 1; }
exec "$(dirname "$0")/home_logout.check.sh" "$1"
