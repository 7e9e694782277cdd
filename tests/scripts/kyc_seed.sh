#!/usr/bin/env bash
# Seeds a KYC scenario: a stored player (menu_seed.sh) with the fixture's documents and bank account
# on the payment host (kyc_documents.sh).
# Usage: kyc_seed.sh DATA_DIR USER_JSON [KYC_CONTROL_JSON]
set -eu
here=$(dirname "$0")
"$here/menu_seed.sh" "$1" "$2"
exec "$here/kyc_documents.sh" "$1" "${3:-}"
