#!/usr/bin/env bash
# The seeded player of the menu scenarios, with the editable form as the Profile screen.
set -eu
"$(dirname "$0")/menu_seed.sh" "$1" '{"mobile":"9876500374","name":"Asha","mainWallet":"150","winWallet":"20"}'
sed -i 's/^{/{"profileScreen":"form",/' "$1/settings.json"
