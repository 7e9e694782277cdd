#!/usr/bin/env bash
exec "$(dirname "$0")/menu_seed.sh" "$1" '{"mobile":"9876500371","name":"Asha","mainWallet":"150"}' \
  '{"totalWin":3,"totalLoss":2}'
