#!/bin/bash
# Prepares the machine for the privileged tests, as root: builds the PPD
# writer and installs it where sudo's secure path finds it, gives the test
# account the password in test-account-password (a double quote, a dollar,
# a backquote, a backslash and a blank, as a user might type) and lets it
# run the writer through sudo, keeping CUPS_SERVER so that the writer
# reaches the private cupsd of the test run.
# Usage: privileged-setup.sh ACCOUNT SOURCE_DIR
set -euo pipefail
account=$1
src=$2
[ "$(id -u)" -eq 0 ] || { echo "privileged-setup.sh must run as root" >&2; exit 1; }

build=$(mktemp -d /tmp/optidesk-writer.XXXXXX)
trap 'rm -rf "$build"' EXIT
cmake -S "$src/tools/ppdwriter" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr/local >/dev/null
cmake --build "$build" >/dev/null
install -o root -g root -m 0755 "$build/velPPDWrite_H" /usr/local/sbin/velPPDWrite_H

password=$(head -n 1 "$src/tests/harness/test-account-password")
printf '%s:%s\n' "$account" "$password" | chpasswd

rules=$(mktemp)
cat > "$rules" <<RULES
Defaults:$account env_keep += "CUPS_SERVER", !mail_badpass, lecture=never
$account ALL=(root) /usr/local/sbin/velPPDWrite_H
RULES
visudo -cq -f "$rules"
install -o root -g root -m 0440 "$rules" /etc/sudoers.d/optidesk-tests
rm -f "$rules"
