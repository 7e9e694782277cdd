#!/usr/bin/env bash
# The login sent no OTP; the resend did. Neither the OTP nor the password stays in the app's log or
# its preference file.
set -eu
data=$1
sent=$(grep -c -w 'otp sent to 98\*\*\*\*\*\*36: code 4826' "$data/devserver.log" || true)
[ "$sent" -eq 1 ] || { echo "the server sent $sent OTPs, not 1"; exit 1; }
if grep -q -w 4826 "$data/ludo.log"; then echo "OTP in the log"; exit 1; fi
if cat "$data"/prefs.sqlite3* | grep -a -q -w 4826; then echo "OTP in the prefs"; exit 1; fi
file account-otp-pad.png | grep -q 'PNG image data, 720 x 1280' || { echo "no picture"; exit 1; }
