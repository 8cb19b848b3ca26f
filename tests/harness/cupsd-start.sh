#!/bin/bash
# Starts a private cupsd for the test suite: its own configuration, spool,
# logs and socket below STATE_DIR, never the machine's CUPS or /etc/cups.
# Then adds one queue per fixture PPD (their devices print nowhere).
# Usage: cupsd-start.sh STATE_DIR SOCKET FIXTURE_DIR
set -euo pipefail
state=$1
socket=$2
fixtures=$3

"$(dirname "$0")/cupsd-stop.sh" "$state" "$socket" || true
rm -rf "$state"
mkdir -p "$state"/{conf/ppd,conf/ssl,spool/tmp,cache,log,state/certs}
mkdir -p "$(dirname "$socket")"
chmod 700 "$(dirname "$socket")"

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || { echo "cupsd not found: install Debian's cups package" >&2; exit 1; }

# The system's programs, and stand-ins for the maker's filters that the
# fixture PPDs name: on a machine without the driver a queue whose filter
# is missing cannot print and says so in its state.
serverbin=$state/serverbin
mkdir -p "$serverbin/filter" "$serverbin/backend"
for dir in /usr/lib/cups/*; do
    case $(basename "$dir") in
        filter|backend) ;;
        *) ln -s "$dir" "$serverbin/$(basename "$dir")" ;;
    esac
done
for program in /usr/lib/cups/filter/* /usr/lib/cups/backend/*; do
    [ -e "$program" ] || continue
    ln -s "$program" "$serverbin/$(basename "$(dirname "$program")")/$(basename "$program")"
done
# The demo queues' device, as the installation puts it beside CUPS' own.
cp "$(dirname "$0")/../../tools/demo/optidesk-discard" "$serverbin/backend/optidesk-discard"
chmod 755 "$serverbin/backend/optidesk-discard"
for name in velfilter_H velfilter_vpsl_H velfilter_ras_H rastertoacme; do
    cp "$(dirname "$0")/../../tools/demo/standin-filter.sh" "$serverbin/filter/$name"
    chmod 755 "$serverbin/filter/$name"
done

user=$(id -un)
group=$(id -gn)

cat > "$state/conf/cups-files.conf" <<CONF
User $user
Group $group
SystemGroup $group
ServerRoot $state/conf
StateDir $state/state
CacheDir $state/cache
RequestRoot $state/spool
TempDir $state/spool/tmp
AccessLog $state/log/access_log
ErrorLog $state/log/error_log
PageLog $state/log/page_log
ServerBin $serverbin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
Printcap ""
FileDevice No
CONF

cat > "$state/conf/cupsd.conf" <<CONF
LogLevel debug
AccessLogLevel all
Listen $socket
Browsing Off
BrowseLocalProtocols none
DefaultAuthType None
DefaultEncryption Never
WebInterface No
PreserveJobHistory Yes
MaxJobs 0
<Location />
  Order Allow,Deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order Deny,Allow
  </Limit>
</Policy>
CONF

"$cupsd" -f -c "$state/conf/cupsd.conf" -s "$state/conf/cups-files.conf" >"$state/log/cupsd.out" 2>&1 &
echo $! > "$state/cupsd.pid"

export CUPS_SERVER=$socket
for _ in $(seq 1 100); do
    # lpstat -r succeeds whether or not the scheduler answers; its words say.
    if [ -S "$socket" ] && lpstat -r 2>/dev/null | grep -q "is running"; then break; fi
    if ! kill -0 "$(cat "$state/cupsd.pid")" 2>/dev/null; then
        echo "private cupsd exited at start:" >&2
        cat "$state/log/cupsd.out" "$state/log/error_log" >&2 2>/dev/null || true
        exit 1
    fi
    sleep 0.1
done
lpstat -r | grep -q "is running" || { echo "private cupsd does not answer on $socket" >&2; tail -n 40 "$state/log/error_log" >&2; exit 1; }

# One queue per fixture, named after the file. Port 9 on loopback: nothing listens.
for ppd in "$fixtures"/*.ppd; do
    [ -e "$ppd" ] || continue
    name=$(basename "$ppd" .ppd)
    lpadmin -p "$name" -E -v "socket://127.0.0.1:9" -P "$ppd" 2>>"$state/log/lpadmin.log"
done
echo "private cupsd running on $socket with $(lpstat -e | wc -l) queues"
