#!/usr/bin/env bash
# web-measure.sh -- builds the browser version and prints its figures: the sizes of the built files,
# the page's idle CPU in headless Chromium, the pointer moving over the main screen and the time
# from a key press to the canvas.
# Usage: bash scripts/web-measure.sh [idle seconds, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build >/dev/null
/usr/bin/python3 tests/web/measure.py build-web "${1:-20}"
