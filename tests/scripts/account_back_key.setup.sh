#!/usr/bin/env bash
# A player whose mobile number is not verified yet.
set -eu
api=$(sed -E 's/.*"apiBaseUrl":"([^"]+)".*/\1/;t;d' "$1/settings.json" | head -1)
curl -sf -H 'content-type: application/json' -d '{"mobile":"9876500077","verified":false}' "$api/__control/users" >/dev/null
