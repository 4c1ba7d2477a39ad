# debian.cmake -- the Debian package: its own files and CPack's DEB generator, set up for a game.

# The Debian revision: the packaging's own count, started again for every new version.
set(TARVOSK_DEBIAN_REVISION 1)

set(CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${CHANGELOG}
  COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > ${CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog COMMENT "Compressing the Debian changelog")
add_custom_target(tarvosk_debian_changelog ALL DEPENDS ${CHANGELOG})
install(FILES ${CHANGELOG} debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian still reports, each with its reason in a comment.
install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvosk)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvosk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARVOSK_DEBIAN_REVISION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# tarvosk_<version>-<revision>_<architecture>.deb, the architecture from dpkg.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The tarvosk developers <developers@tarvosk.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dungeon role-playing game for one player")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
tarvosk is a single-player dungeon role-playing game for a 640x480 screen
with 256 colours. A party of six explores the labyrinth of Vurmhal in first
person, with a mini-map, a compass and a scrolling message log.
.
Gates are picked or forced, stones pushed aside and items found by
searching; items travel on the mouse cursor between hands, backpacks and
equipment. The game speaks German, and English with --lang en or an English
locale.]=])
# The libraries the program links, worked out by dpkg-shlibdeps; nothing for building.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The voice the game speaks with is the desktop's own service, which its client library reaches.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Directories as Debian has them, whatever the umask of the machine that builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
