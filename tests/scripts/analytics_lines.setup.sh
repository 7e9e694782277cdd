#!/usr/bin/env bash
exec "$(dirname "$0")/menu_seed.sh" "$1" '{"mobile":"9876500207","mainWallet":"100","winWallet":"50.5"}'
