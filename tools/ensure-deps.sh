#!/bin/sh
# Checks that the Debian packages named on the command line are installed and
# installs the missing ones when run as root; otherwise prints the line to run.
# Packages after --optional are installed where possible and never required.
set -eu

required=""
optional=""
target=required
for pkg in "$@"; do
    if [ "$pkg" = "--optional" ]; then target=optional; continue; fi
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        if [ "$target" = required ]; then required="$required $pkg"; else optional="$optional $pkg"; fi
    fi
done

missing="$required$optional"
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y --no-install-recommends $missing >/dev/null 2>&1; then
        apt-get update -qq >/dev/null 2>&1 || true
        apt-get install -y --no-install-recommends $required >/dev/null || {
            echo "could not install:$required" >&2; exit 1; }
        for pkg in $optional; do
            apt-get install -y --no-install-recommends "$pkg" >/dev/null 2>&1 ||
                echo "optional package $pkg not installed" >&2
        done
    fi
    exit 0
fi

if [ -n "$required" ]; then
    echo "missing packages; run:" >&2
    echo "  sudo apt-get install -y$required" >&2
    exit 1
fi
echo "optional packages not installed:$optional" >&2
exit 0
