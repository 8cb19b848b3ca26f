#!/bin/bash
# The Debian package as a user gets it, run as root by the test command:
# built, checked (lintian, desktop entry, AppStream, manual pages),
# installed, its programs started from the installed files (the panel's
# consent switch as the unprivileged test account), and removed again,
# leaving nothing of it behind.
#   package-test.sh SOURCE_DIR
set -euo pipefail
src=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ci-env.sh"
build=$(mktemp -d /tmp/optidesk-package.XXXXXX)
deb=
cleanup() {
    if dpkg-query -W optidesk >/dev/null 2>&1; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq optidesk >/dev/null 2>&1 || true
    fi
    rm -rf "$build"
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }

if dpkg-query -W optidesk >/dev/null 2>&1; then
    fail "optidesk is installed as a package already; remove it first (apt-get remove optidesk)"
fi
deb=$(bash "$src/tools/build-package.sh" "$build")
echo "package test: built $(basename "$deb")"

# No errors and no warnings (lintian prints errors and warnings by default).
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$report" ] || fail "lintian: $report"
desktop-file-validate "$src/resources/optidesk.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$src/resources/com.velmora.optidesk.metainfo.xml" >/dev/null || fail "appstreamcli validate"
for page in "$src"/docs/man/*.[18]; do
    [ -n "$(MANWIDTH=80 man -l "$page" 2>/dev/null)" ] || fail "man -l $page renders nothing"
done

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null 2>&1 || fail "apt-get install ./$(basename "$deb")"
mapfile -t files < <(dpkg -L optidesk | sort)
[ "$(/usr/bin/optidesk --version)" = "optidesk 1.0.0" ] || fail "optidesk --version"
runuser -u "$ci_account" -- env -i PATH=/usr/bin:/bin CUPS_SERVER=/nonexistent/cups.sock /usr/bin/optidesk-cli list \
    || fail "optidesk-cli list"
shot=$(mktemp -d /tmp/optidesk-package-shot.XXXXXX)
chown "$ci_account" "$shot"
runuser -u "$ci_account" -- env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen HOME="$shot" \
    /usr/libexec/optidesk/optidesk-screenshot tabstrip "$shot/strip.png" >/dev/null 2>&1 \
    || fail "optidesk-screenshot from the installed files"
[ -s "$shot/strip.png" ] || fail "optidesk-screenshot made no picture"
rm -rf "$shot"
[ "$(stat -c %a "$ci_velmora")" = 1777 ] || fail "$ci_velmora is not mode 1777"
runuser -u "$ci_account" -- env -i PATH=/usr/bin:/bin USER="$ci_account" /usr/bin/optidesk -t true \
    || fail "optidesk -t true"
grep -q 'Telemetry=True' "$ci_velmora/$ci_account/Settings" || fail "the consent is not in the Settings file"
rm -rf "${ci_velmora:?}/$ci_account"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq optidesk >/dev/null 2>&1 || fail "apt-get remove optidesk"
for file in "${files[@]}"; do
    # Shared folders (/usr, /usr/share ...) stay; every file of the package goes.
    if [ -e "$file" ] && [ ! -d "$file" ]; then
        fail "left behind after removal: $file"
    fi
done
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq optidesk >/dev/null 2>&1 || true
echo "package test: ok"
