#!/usr/bin/env bash
exec "$(dirname "$0")/account_server_user.sh" "$1" '{"mobile":"9876500037"}'
