#!/usr/bin/env bash
here=$(dirname "$0")
"$here/menu_seed.sh" "$1" '{"mobile":"9876500331","mainWallet":"200","winWallet":"300"}'
exec "$here/history_entries.sh" "$1"
