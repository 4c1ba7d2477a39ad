#!/usr/bin/env bash
# setup-web.sh -- installs the Debian packages the browser build and its test need, when missing:
# the compiler for the browser, the asset tool's build, and a browser for the test.
# Waits while another package manager run holds the lock. Exit code 3: they cannot be installed.
set -uo pipefail
packages=(build-essential cmake pkg-config libpng-dev emscripten nodejs python3 python3-websocket chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "installing: ${missing[*]}"
apt() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"
}
apt update || true
apt install -y "${missing[@]}" || exit 3
