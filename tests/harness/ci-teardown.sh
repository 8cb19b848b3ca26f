#!/bin/bash
# Removes everything a test command's run created: its processes, its two
# accounts with their homes and every file they own in the shared places,
# its sudo rule, root's folder of the run and the copies of the sources.
# Safe to run more than once and after a set-up that stopped half-way.
#   ci-teardown.sh [WORK_DIR...]
set -uo pipefail
. "$(dirname "$0")/ci-env.sh"
[ "$(id -u)" -eq 0 ] || { echo "ci-teardown.sh must run as root" >&2; exit 1; }

# The rule goes first: nothing may gain root through it while the rest goes.
rm -f "$ci_sudoers"
for account in "$ci_account" "$ci_foe"; do
    getent passwd "$account" >/dev/null || continue
    pkill -KILL -u "$account" 2>/dev/null
    for _ in $(seq 1 50); do pgrep -u "$account" >/dev/null || break; sleep 0.1; done
    for place in "${ci_shared_places[@]}"; do
        [ -d "$place" ] || continue
        # -depth: a folder's content before the folder; never a link's target.
        find "$place" -xdev -depth -user "$account" \( -type d -exec rm -rf {} + -o -exec rm -f {} + \) 2>/dev/null
    done
    userdel --remove "$account" 2>/dev/null
    rm -f "/run/sudo/ts/$account" "/var/lib/sudo/lectured/$account"
done
# Root's own planted entries for the victims (made as the foe, removed above
# with the foe's files) and root's folder of the run.
rm -rf "$ci_root"
for work in "$@"; do
    case $work in
        /tmp/optidesk-ci.*|/tmp/optidesk-writer.*) rm -rf "$work" ;;
    esac
done
if [ -f "$ci_velmora/.created-by-optidesk-tests" ]; then
    rm -f "$ci_velmora/.created-by-optidesk-tests"
    rmdir "$ci_velmora" 2>/dev/null
fi
exit 0
