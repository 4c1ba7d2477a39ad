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
# A managing window manager names its check window on the root window.
manages() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
serverReady 100 manages
"$@"
