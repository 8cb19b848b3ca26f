# Shared by the run and test commands.

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Creates an unprivileged account without a login shell when it does not
# exist yet.
ensure_account() {
    local name=$1
    id "$name" >/dev/null 2>&1 || as_root useradd --create-home --shell /usr/sbin/nologin "$name"
}

# A new folder in /tmp for OWNER, made by root: never a name that another
# account could have prepared (a link to a folder of someone else's).
# Prints its path.
new_private_dir() {
    local owner=$1 dir
    dir=$(as_root mktemp -d /tmp/optidesk-demo.XXXXXX)
    as_root chown "$owner": "$dir"
    echo "$dir"
}

# The panel's languages as installed locales, so tests run it as a German
# or French desktop would (the test command needs them; the panel does not).
ensure_locales() {
    local name
    for name in de_DE fr_FR it_IT pt_PT es_ES; do
        locale -a 2>/dev/null | grep -qx "${name}.utf8" || as_root localedef -i "$name" -f UTF-8 "${name}.UTF-8"
    done
}
