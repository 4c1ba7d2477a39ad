#!/usr/bin/env bash
# package.sh -- sets up and builds the Debian package: a Release build with Debian's hardening
# flags in the layout of a Debian game, made by CPack into
# build-package/tarvosk_<version>-<revision>_<architecture>.deb and checked by lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
# Debian's compiler and linker flags, as a package built by its own tools would have them.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DTARVOSK_TESTS=OFF -DTARVOSK_DEBIAN_LAYOUT=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_C_FLAGS="$CPPFLAGS $CFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build build-package -j"$(nproc)"
rm -f build-package/tarvosk_*.deb
(cd build-package && cpack -G DEB)
deb=$(ls build-package/tarvosk_*.deb)
# An error stops here; what lintian still warns about is listed in the README with its reason.
lintian --fail-on error "$deb"
echo "package.sh: $deb"
