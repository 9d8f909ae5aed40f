#!/bin/sh
# Runs a command against a Secret Service of its own: a gnome-keyring daemon on the session bus
# that dbus-run-session started, with a fresh login keyring (empty password) in a temporary home,
# so the user's own keyrings are never touched.
# Usage: dbus-run-session -- sh with-keyring.sh <command> [args...]
set -eu
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    echo "with-keyring.sh: run me under dbus-run-session" >&2
    exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home"
export XDG_DATA_HOME="$home/.local/share"
export XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# An empty line is the password of the new login keyring; no prompt is needed to open it.
printf '\n' | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
export QUILLANE_TEST_KEYRING="$home"
set +e
"$@"
status=$?
exit $status
