#!/usr/bin/env bash
exec "$(dirname "$0")/redeem_seed.sh" "$1" 9876500331
