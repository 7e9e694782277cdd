#!/usr/bin/env bash
exec "$(dirname "$0")/kyc_documents_check.sh" "$1" 345678901234 "Farah Khan" adharFron_img adharBack_img
