#!/bin/bash
# Run as root by ci-setup.sh. Puts where the panel reads or writes what
# another local account (optidesk-foe) could have prepared there, for the
# tests that check the panel refuses it:
# - in /usr/share/velmora, before a victim's first run (the victims are
#   made-up user names; the tests set USER to them);
# - in a shared folder (as /tmp or a group share), where the test account
#   exports a profile: a link to a file of the victim's, and a file of the
#   foe's;
# - a folder of model PPDs of the foe's: a FIFO, a PPD of the foe's and a
#   link.
#   hostile-folders.sh TEST_ACCOUNT SOURCE_DIR
set -euo pipefail
tester=$1
src=$2
. "$(dirname "$0")/ci-env.sh"
foe=$ci_foe
base=$ci_velmora

# A folder of the foe's under the victim's name, with the victim's files
# planted in it: values the victim never chose, a FIFO, a link to an
# endless device, a consent the victim never gave.
foreign=$base/optidesk-victim-foreign
rm -rf "$foreign" "$base/optidesk-victim-link" "$base/optidesk-victim-planted"
mkdir "$foreign"
printf 'PageSize=A5;A4\nPageRegion=A5;A4\nDuplex=DuplexTumble;None\n' >"$foreign/velmora-c4500.cfg"
mkfifo "$foreign/velmora-m2000.cfg"
ln -s /dev/zero "$foreign/velmora-vp900.cfg"
printf 'Telemetry=True\n' >"$foreign/Settings"
chown -R "$foe": "$foreign"
chmod 0777 "$foreign"

# A link of the foe's in the victim's place, pointing at the foe's folder.
ln -s "$foreign" "$base/optidesk-victim-link"
chown -h "$foe": "$base/optidesk-victim-link"

# The victim's own private folder holding a file the foe put there while
# the folder was still open to others.
planted=$base/optidesk-victim-planted
mkdir "$planted"
printf 'PageSize=A5;A4\n' >"$planted/velmora-c4500.cfg"
chown "$foe": "$planted/velmora-c4500.cfg"
chmod 0644 "$planted/velmora-c4500.cfg"
chown "$tester": "$planted"
chmod 0700 "$planted"

# A shared folder, writable by all, sticky, as /tmp is.
share=$ci_root/share
install -d -o root -g root -m 1777 "$share"
home=$(getent passwd "$tester" | cut -d: -f6)
printf 'The victim'"'"'s own notes.\n' > "$home/victim-notes.txt"
chown "$tester": "$home/victim-notes.txt"
chmod 0644 "$home/victim-notes.txt"
ln -s "$home/victim-notes.txt" "$share/office.cfg"
chown -h "$foe": "$share/office.cfg"
printf 'The foe'"'"'s file.\n' > "$share/foe.cfg"
chown "$foe": "$share/foe.cfg"
chmod 0666 "$share/foe.cfg"

# Model PPDs where the foe could write.
models=$ci_root/models-foe
install -d -o "$foe" -g "$foe" -m 0777 "$models"
mkfifo "$models/Velmora_C4500.ppd"
cp "$src/tests/fixtures/velmora-m2000.ppd" "$models/Velmora_M2000.ppd"
ln -s "$src/tests/fixtures/velmora-vp900.ppd" "$models/Velmora_VP900.ppd"
chown -h "$foe": "$models"/*
