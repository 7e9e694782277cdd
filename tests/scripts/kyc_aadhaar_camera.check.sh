#!/usr/bin/env bash
exec "$(dirname "$0")/kyc_documents_check.sh" "$1" 234567890123 "Asha Devi Kumari" adharFron_img adharBack_img
