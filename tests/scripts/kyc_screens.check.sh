#!/usr/bin/env bash
# The pictures were written, and no document number, name or bank detail of the fixture reached the
# app's log or its preferences.
set -eu
data=$1 here=$(dirname "$0")
for shot in kyc-details.png kyc-bank.png kyc-field.png kyc-aadhaar.png kyc-mobile.png; do
  file "$shot" | grep -q 'PNG image data, 720 x 1280' || { echo "no picture $shot"; exit 1; }
done
exec "$here/kyc_no_fixture_values.sh" "$data"
