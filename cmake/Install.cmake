# What `cmake --install` puts where, and the Debian package made from it (`make package`):
# the programs, the resource folder, a desktop entry and its AppStream metainfo, the icon in the usual
# sizes and manual pages.
include(GNUInstallDirs)

# Only a plain build is installed or packaged (the sanitizer and fuzz builds are for tests).
if(NOT TARGET zellora OR ZELLORA_SANITIZE OR ZELLORA_FUZZ OR EMSCRIPTEN)
  return()
endif()

install(TARGETS zellora zellora-levels zellora-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game looks for its resources at ../share/zellora beside its program.
install(DIRECTORY ${ZELLORA_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zellora)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zellora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres show: the release of this version, and screenshots named as the README's
# pictures under the homepage.
set(ZELLORA_HOMEPAGE "https://zellora.example.org" CACHE STRING "The game's homepage, the screenshots' base address")
set(ZELLORA_RELEASE_DATE "2027-01-02")
configure_file(${PROJECT_SOURCE_DIR}/packaging/zellora.metainfo.xml.in ${CMAKE_BINARY_DIR}/org.zellora.zellora.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/org.zellora.zellora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn by the game's own art code at every size.
set(ZELLORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${ZELLORA_ICON_DIR}/256x256/apps/zellora.png
  COMMAND zellora-demo --icons ${ZELLORA_ICON_DIR}
  DEPENDS zellora-demo
  COMMENT "Drawing the game's icon" VERBATIM)
add_custom_target(zellora_icons ALL DEPENDS ${ZELLORA_ICON_DIR}/256x256/apps/zellora.png)
install(DIRECTORY ${ZELLORA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Manual pages from the programs' own --help and --version.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(ZELLORA_MAN_DIR ${CMAKE_BINARY_DIR}/man)
  set(_man_pages)
  foreach(page "zellora;6;a hex puzzle game" "zellora-levels;1;the Zellora level designers' tools")
    list(GET page 0 program)
    list(GET page 1 section)
    list(GET page 2 summary)
    set(out ${ZELLORA_MAN_DIR}/${program}.${section}.gz)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELLORA_MAN_DIR}
      COMMAND sh -c "\"$1\" -N -s \"$2\" -n \"$3\" \"$4\" | gzip -9n > \"$5\"" man
              ${HELP2MAN} ${section} ${summary} $<TARGET_FILE:${program}> ${out}
      DEPENDS ${program}
      COMMENT "Writing the manual page of ${program}" VERBATIM)
    list(APPEND _man_pages ${out})
    install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endforeach()
  add_custom_target(zellora_man_pages ALL DEPENDS ${_man_pages})
else()
  message(STATUS "help2man not found: no manual pages (scripts/setup.sh installs it)")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zellora)
set(CPACK_PACKAGE_VENDOR "Zellora")
set(CPACK_PACKAGE_CONTACT "Zellora developers <zellora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hex puzzle game: fill the board with the pieces of the tray")
set(CPACK_PACKAGE_DESCRIPTION "Zellora is a hex puzzle game. The player fills a board of hexagonal cells by
dragging pieces from a tray, in three modes: Normal, Fake (decoy pieces) and Rotate
(pieces turned by tapping). It comes with a daily puzzle calendar and the level
designers' tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries' packages come from dpkg-shlibdeps; the font is opened by its path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
