#!/bin/bash
# What root's own steps do where another account (optidesk-foe) prepared
# a trap. Run as root after ci-setup.sh (the test command's self-test
# does); exits non-zero on the first step that falls for a trap.
#   root-hostile-checks.sh SOURCE_DIR
set -euo pipefail
src=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ci-env.sh"
. "$src/tools/common.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
as_foe() { runuser -u "$ci_foe" -- "$@"; }

victim=$ci_root/victim
install -d -o root -g root -m 0755 "$victim"

# The run command's folder for a screenshot: a name the foe planted in
# /tmp as a link to a folder of root's is not used, and the folder it
# points to keeps its owner.
rm -rf /tmp/optidesk-demo
as_foe ln -s "$victim" /tmp/optidesk-demo
dir=$(new_private_dir "$ci_account")
[ "$dir" != /tmp/optidesk-demo ] || fail "the run command used the planted /tmp/optidesk-demo"
[ "$(stat -c %U "$dir")" = "$ci_account" ] || fail "the run command's folder is not the user's"
[ "$(stat -c %u "$victim")" = 0 ] || fail "the run command changed the owner of the foe's link target"
rm -rf "$dir" /tmp/optidesk-demo

# The installation's parent of the settings folders: a link or another
# account's folder in its place is refused, never followed or chmod-ed.
share=$ci_root/share
as_foe ln -s "$victim" "$share/velmora-link"
as_foe mkdir "$share/velmora-foe"
for planted in "$share/velmora-link" "$share/velmora-foe"; do
    if cmake -DOPTIDESK_SETTINGS_PARENT="$planted" -P "$src/cmake/SettingsParent.cmake" >/dev/null 2>&1; then
        fail "the installation accepted $planted"
    fi
done
[ "$(stat -c %a "$victim")" = 755 ] || fail "the installation changed the mode of the link's target"
[ "$(stat -c %a "$share/velmora-foe")" = 755 ] || fail "the installation changed the mode of the foe's folder"
cmake -DOPTIDESK_SETTINGS_PARENT="$share/velmora-new" -P "$src/cmake/SettingsParent.cmake" >/dev/null
[ "$(stat -c %u:%a "$share/velmora-new")" = 0:1777 ] || fail "the installation did not make a fresh parent 1777"
echo "root's steps refused every planted trap"
