#!/bin/bash
# Prints everything of the test command's run that exists on the machine:
# its accounts, their processes and files, its sudo rule and root's folder.
# Run as root; the test command compares the output before and after a run.
set -uo pipefail
. "$(dirname "$0")/ci-env.sh"
for account in "$ci_account" "$ci_foe"; do
    if getent passwd "$account" >/dev/null; then
        echo "account $account"
        pgrep -u "$account" -l | sed "s/^/process of $account: /"
    fi
done
[ -e "$ci_sudoers" ] && echo "sudo rule $ci_sudoers"
[ -e "$ci_root" ] && echo "folder $ci_root"
ls -d /tmp/optidesk-ci.* /tmp/optidesk-cups-* /tmp/optidesk-writer.* 2>/dev/null | sed 's/^/folder /'
[ -e "/run/sudo/ts/$ci_account" ] && echo "sudo ticket of $ci_account"
# Files of accounts that no longer exist show as bare numbers; the run's
# accounts may have had any number, so list every file without an owner
# and every file of the accounts while they exist.
for place in "${ci_shared_places[@]}"; do
    [ -d "$place" ] || continue
    find "$place" -xdev \( -nouser -o -user "$ci_account" -o -user "$ci_foe" \) -print 2>/dev/null \
        | sed 's/^/file /'
done | sort
exit 0
