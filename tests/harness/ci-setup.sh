#!/bin/bash
# Prepares the machine for one run of the test suite, as root. Everything
# made here is listed in ci-env.sh and removed by ci-teardown.sh, which the
# test command runs on every exit.
#   ci-setup.sh WRITER SOURCE_DIR
# WRITER is a PPD writer built to read its configuration from
# $ci_root/ppdwriter.conf.
#
# - The accounts optidesk-ci (runs the suite) and optidesk-foe (another
#   local account that prepares traps), both without a login shell.
# - A password for optidesk-ci made for this run only, with a double quote,
#   a dollar, a backquote, a backslash and a blank as a user might type;
#   readable by that account alone.
# - The writer in root's folder of the run and a sudo rule for it, with a
#   secure path that finds it there; no environment variable is kept. The
#   writer's configuration points it at the privileged tests' cupsd.
# - A NOPASSWD rule for a probe that records its standard input, so that a
#   test can show that no password goes to a command sudo did not ask for.
set -euo pipefail
writer=$1
src=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ci-env.sh"
[ "$(id -u)" -eq 0 ] || { echo "ci-setup.sh must run as root" >&2; exit 1; }

# The parent of the per-user settings folders, as an installation makes it.
if [ ! -e "$ci_velmora" ]; then
    mkdir -m 1777 "$ci_velmora"
    chmod 1777 "$ci_velmora"
    : > "$ci_velmora/.created-by-optidesk-tests"
elif [ -L "$ci_velmora" ] || [ "$(stat -c %u:%a "$ci_velmora")" != 0:1777 ]; then
    echo "$ci_velmora is not a root folder of mode 1777; fix or remove it first" >&2
    exit 1
fi

for account in "$ci_account" "$ci_foe"; do
    if getent passwd "$account" >/dev/null; then
        echo "Note: the account $account is left from an earlier run; it is reused and removed at the end" >&2
    elif [ "$account" = "$ci_account" ]; then
        useradd --create-home --shell /usr/sbin/nologin "$account"
    else
        useradd --no-create-home --shell /usr/sbin/nologin "$account"
    fi
done
usermod --shell /usr/sbin/nologin "$ci_account"

rm -rf "$ci_root"
install -d -o root -g root -m 0755 "$ci_root" "$ci_root/sbin" "$ci_root/probe"
install -d -o "$ci_account" -g "$ci_account" -m 0700 "$ci_root/cups"
install -o root -g root -m 0755 "$writer" "$ci_root/sbin/velPPDWrite_H"
printf '#!/bin/sh\n# Records what arrives on its standard input.\nexec /bin/cat > %s/probe/stdin\n' "$ci_root" \
    > "$ci_root/sbin/optidesk-stdin-probe"
chmod 0755 "$ci_root/sbin/optidesk-stdin-probe"
printf '# The test command'"'"'s private cupsd for the privileged tests.\nCupsServer=%s/cups/cups.sock\n' "$ci_root" \
    > "$ci_root/ppdwriter.conf"
chmod 0644 "$ci_root/ppdwriter.conf"

random=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
password="Pa\"s\$w\`o\\rd $random"
printf '%s:%s\n' "$ci_account" "$password" | chpasswd
printf '%s\n' "$password" > "$ci_root/password"
unset password
chown "$ci_account": "$ci_root/password"
chmod 0400 "$ci_root/password"

rules=$(mktemp)
cat > "$rules" <<RULES
Defaults:$ci_account secure_path="$ci_root/sbin:/usr/sbin:/usr/bin:/sbin:/bin", !mail_badpass, lecture=never
$ci_account ALL=(root) $ci_root/sbin/velPPDWrite_H, NOPASSWD: $ci_root/sbin/optidesk-stdin-probe
RULES
visudo -cq -f "$rules"
install -o root -g root -m 0440 "$rules" "$ci_sudoers"
rm -f "$rules"

bash "$here/hostile-folders.sh" "$ci_account" "$src"
