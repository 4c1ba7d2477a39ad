#!/usr/bin/env bash
# web-test.sh -- builds the browser version (every game source through the browser's compiler, with
# warnings as errors) and plays it in headless Chromium: tests/web/browser_test.py. Its screenshots
# go to build-web-work/test-output/. Skipped only where emscripten or Chromium cannot be installed.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-web.sh
status=$?
if [ "$status" -eq 3 ]; then
  echo "SKIP: browser test: emscripten or chromium cannot be installed on this machine"
  exit 0
fi
[ "$status" -eq 0 ] || exit "$status"
bash scripts/web.sh --build || exit 1
# Debian's python3: its websocket module drives the browser.
/usr/bin/python3 tests/web/browser_test.py build-web build-web-work/data/game build-web-work/test-output
status=$?
if [ "$status" -eq 77 ]; then
  echo "SKIP: browser test: no Chromium to run it in"
  exit 0
fi
exit "$status"
