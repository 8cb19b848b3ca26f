# Shared by the run and test commands.

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The parent of the per-user settings folders: every user creates their own
# folder in it; the sticky bit keeps them from removing each other's.
ensure_velmora_dir() {
    if [ ! -d /usr/share/velmora ] || [ "$(stat -c %a /usr/share/velmora)" != 1777 ]; then
        as_root mkdir -p /usr/share/velmora
        as_root chmod 1777 /usr/share/velmora
    fi
}

# Creates an unprivileged account when it does not exist yet.
ensure_account() {
    local name=$1
    id "$name" >/dev/null 2>&1 || as_root useradd --create-home --shell /bin/bash "$name"
}

# The panel's languages as installed locales, so tests run it as a German
# or French desktop would (the test command needs them; the panel does not).
ensure_locales() {
    local name
    for name in de_DE fr_FR it_IT pt_PT es_ES; do
        locale -a 2>/dev/null | grep -qx "${name}.utf8" || as_root localedef -i "$name" -f UTF-8 "${name}.UTF-8"
    done
}
