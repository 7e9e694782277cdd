#!/usr/bin/env bash
exec "$(dirname "$0")/kyc_seed.sh" "$1" '{"mobile":"9876500311"}' '{"is_aadharVerified":"Verified","is_panVerified":"Rejected","panRejectionReason":"Photo is blurred"}'
