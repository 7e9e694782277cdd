#!/usr/bin/env bash
# scripts/check-layers on a copy of src/: it passes as the tree stands, and fails naming the file and
# the include once an upward include or one between subsystems is planted.
set -euo pipefail
check=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src" "$work/src"
"$check" "$work/src"

expect_failure() {  # file, include, words the message must carry
    local out
    echo "#include \"$2\"" >>"$work/src/$1"
    if out=$("$check" "$work/src" 2>&1); then
        echo "check-layers passed with $1 including $2" >&2
        exit 1
    fi
    grep -qF "$1: includes \"$2\" $3" <<<"$out" || { echo "unexpected report: $out" >&2; exit 1; }
    cp "$src/$1" "$work/src/$1"
}
expect_failure core/LinkSlot.h menu/MainMenuController.h "of the higher layer menu"
expect_failure engine/scene/Node.h core/LinkSlot.h "of the higher layer core"
expect_failure match/board/BoardLinks.h app/links/GameLinks.h "of the higher layer app"
expect_failure menu/MainMenuController.cpp account/RegistrationManager.h "of the subsystem account"
"$check" "$work/src"
