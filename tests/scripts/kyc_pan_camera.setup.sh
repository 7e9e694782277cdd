#!/usr/bin/env bash
# The payment host refuses the document with a message of its own.
set -eu
here=$(dirname "$0")
"$here/kyc_seed_documents.sh" "$1" 9876500343
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$1/settings.json" | head -1)
curl -sf -H 'content-type: application/json' "$api/__control/reply" \
  -d '{"host":"payment","path":"/index.php/Kyc/addKyc","body":{"status":false,"success":"6","message":"Your PAN photo is not clear, please submit it again"}}' >/dev/null
