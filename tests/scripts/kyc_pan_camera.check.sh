#!/usr/bin/env bash
exec "$(dirname "$0")/kyc_documents_check.sh" "$1" QWERT9876Z "Meena Iyer"
