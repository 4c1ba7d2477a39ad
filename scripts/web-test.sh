#!/usr/bin/env bash
# web-test.sh -- builds the browser version (every game source through the browser's compiler, with
# warnings as errors) and plays it in headless Chromium: tests/web/browser_test.py on a desktop page,
# tests/web/touch_test.py on a phone's touch screen and offline, tests/web/phone_test.py the page held
# either way at three phone sizes, tests/web/pad_test.py a pad. Their screenshots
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
status=0
for test in browser_test touch_test phone_test pad_test; do
  /usr/bin/python3 "tests/web/$test.py" build-web build-web-work/data/game build-web-work/test-output
  result=$?
  if [ "$result" -eq 77 ]; then
    echo "SKIP: $test: no Chromium to run it in"
  elif [ "$result" -ne 0 ]; then
    status=$result
  fi
done
exit "$status"
