#!/usr/bin/env bash
exec "$(dirname "$0")/kyc_seed_documents.sh" "$1" 9876500341
