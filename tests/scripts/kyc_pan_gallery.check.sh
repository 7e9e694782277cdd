#!/usr/bin/env bash
exec "$(dirname "$0")/kyc_documents_check.sh" "$1" 9876QWERTZ "Ravi Kumar" pan_img
