#!/usr/bin/env bash
# Checks what the folders of src/ may include.
set -u
cd "$(dirname "$0")/../../src"

game=$(ls | grep -vxE 'platform|desktop|localserver')
broken=0

refuse() {
    local rule=$1 lines=$2
    [[ -z $lines ]] || { printf '%s:\n%s\n' "$rule" "$lines"; broken=1; }
}

refuse "platform/ includes no header from outside itself" \
    "$(grep -rnE '^#include "' platform | grep -v '#include "platform/')"
if [[ -n $game ]]; then
    refuse "The game includes no third-party header but glm and fmt" \
        "$(grep -rnE '^#include <.*[./].*>' $game | grep -vE '#include <(glm|fmt)/')"
    refuse "The game includes nothing from desktop/, localserver/ or tools/" \
        "$(grep -rnE '^#include "(desktop|localserver|tools)/' $game)"
fi
exit $broken
