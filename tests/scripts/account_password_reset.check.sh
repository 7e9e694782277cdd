#!/usr/bin/env bash
# The reset posted the new password once, by user id; neither the OTP nor the new password stays in
# the app's log or its preference file. Both pictures were written.
set -eu
data=$1
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$data/settings.json" | head -1)
posts=$(curl -sf "$api/__control/requests?host=api&path=/changePasswordv1")
[ "$(grep -o '"path":"/changePasswordv1"' <<<"$posts" | wc -l)" -eq 1 ] || { echo "not one reset post: $posts"; exit 1; }
grep -q '"user_id"' <<<"$posts" || { echo "no user_id in $posts"; exit 1; }
if grep -q -w -e 5173 -e abc7Zk "$data/ludo.log"; then echo "secret in the log"; exit 1; fi
if cat "$data"/prefs.sqlite3* | grep -a -q -w -e 5173 -e abc7Zk; then echo "secret in the prefs"; exit 1; fi
for shot in account-reset-otp.png account-reset-password.png; do
  file "$shot" | grep -q 'PNG image data, 720 x 1280' || { echo "no picture $shot"; exit 1; }
done
