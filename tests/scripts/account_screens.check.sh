#!/usr/bin/env bash
# Both pictures were written (beside the run, where the script named them).
set -eu
for shot in account-login.png account-signup.png; do
  file "$shot" | grep -q 'PNG image data, 720 x 1280' || { echo "no picture $shot"; exit 1; }
done
