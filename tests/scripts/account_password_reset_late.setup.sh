#!/usr/bin/env bash
# The OTP check is answered only after the app has given up on it.
set -eu
"$(dirname "$0")/account_server_user.sh" "$1" '{"mobile":"9876500038"}'
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$1/settings.json" | head -1)
curl -sf -H 'content-type: application/json' -d '{"host":"api","path":"/OtpVerify","delaySeconds":36}' \
  "$api/__control/reply" >/dev/null
