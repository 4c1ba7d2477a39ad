#!/usr/bin/env bash
# with_openbox.sh -- runs a command under the openbox window manager on the current display,
# once it manages the screen; exit 77 (skipped) without openbox.
set -u
if ! command -v openbox >/dev/null 2>&1 || ! command -v xprop >/dev/null 2>&1; then
  echo "openbox or xprop is not installed: skipped"
  exit 77
fi
# shellcheck source=background.sh
. "$(dirname "$0")/background.sh"
work=$(mktemp -d)
startServer openbox openbox --config-file /dev/null
# A window manager names its check window on the root window early in its start; a window mapped
# from then until it has taken over the windows already there may never be mapped, and the game
# would wait in its window's opening for good. Its list of clients comes last.
manages() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id"; }
serverReady 300 manages
"$@"
