# Names the test command's run uses; sourced by the set-up, the tear-down
# and the footprint check, so that all three agree on what belongs to a run.
ci_account=optidesk-ci
ci_foe=optidesk-foe
# Root's own folder for the run: the test writer, its configuration, the
# account's password, the privileged tests' cupsd socket. /run is root's.
ci_root=/run/optidesk-ci
ci_sudoers=/etc/sudoers.d/optidesk-tests
ci_velmora=/usr/share/velmora
# Where another account could have left something of a run behind.
ci_shared_places=(/tmp /var/tmp /dev/shm /run /usr/share/velmora /var/mail /var/spool)
