#!/usr/bin/env bash
# xvfb_run.sh -- runs a command on a fresh virtual X display of 1280x1024 (XVFB_SCREEN, as
# WIDTHxHEIGHTxDEPTH, for another size); exit 77 (skipped) without Xvfb.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
# shellcheck source=background.sh
. "$(dirname "$0")/background.sh"
work=$(mktemp -d)
# -noreset: by default the server resets when its last client leaves, and a client that connects
# during the reset is refused; a test that ends one game and starts the next hits that now and then.
# Xvfb writes its display number to the descriptor 3 once it accepts connections.
exec 3>"$work/display"
startServer Xvfb Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp
exec 3>&-
serverReady 200 test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
# The game keeps its settings and saves here, not in the account's own configuration.
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
unset WAYLAND_DISPLAY
"$@"
status=$?
# A failure that might be the server's own says whether the server still ran, and what it wrote.
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  kill -0 "$server" 2>/dev/null && echo "--- Xvfb still runs" || echo "--- Xvfb has ended"
  [ -s "$work/Xvfb.log" ] && { echo "--- Xvfb's log"; tail -n 20 "$work/Xvfb.log"; }
fi
exit "$status"
