#!/bin/bash
# Run as root before the tests (the test command does). Puts in
# /usr/share/velmora what another local account could have prepared there
# before a victim's first run, for the tests that check the panel refuses
# it. The victims are made-up user names; the tests set USER to them.
#   hostile-folders.sh TEST_ACCOUNT
set -euo pipefail
tester=$1
foe=optidesk-foe
id "$foe" >/dev/null 2>&1 || useradd --no-create-home --shell /usr/sbin/nologin "$foe"
base=/usr/share/velmora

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
