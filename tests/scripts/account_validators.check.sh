#!/usr/bin/env bash
# No refused form reached the server.
set -eu
if grep -E -q 'requestCode = (Registration|Login|ForgotPassword) ' "$1/ludo.log"; then
  echo "a refused form was sent"; exit 1
fi
