#!/usr/bin/env bash
# with_openbox.sh -- runs a command under the openbox window manager on the current display,
# once it manages the screen; exit 77 (skipped) without openbox.
set -u
if ! command -v openbox >/dev/null 2>&1 || ! command -v xprop >/dev/null 2>&1; then
  echo "openbox or xprop is not installed: skipped"
  exit 77
fi
work=$(mktemp -d)
openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm=$!
cleanup() {
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# A managing window manager names its check window on the root window.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo "openbox did not start:"
  cat "$work/openbox.log"
  exit 1
fi
"$@"
