#!/usr/bin/env bash
# Seeds a KYC document scenario: a stored player with nothing submitted yet (menu_seed.sh) and the
# gallery's fixture files (kyc_cards.sh) in the data directory.
# Usage: kyc_seed_documents.sh DATA_DIR MOBILE
set -eu
here=$(dirname "$0")
"$here/menu_seed.sh" "$1" "{\"mobile\":\"$2\"}"
"$here/kyc_cards.sh" "$1"
