#!/usr/bin/env bash
exec "$(dirname "$0")/menu_seed.sh" "$1" '{"mobile":"9876500002","mainWallet":"40","deviceId":"another-phone"}'
