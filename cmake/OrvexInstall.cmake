# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the program, its sound module, its help
# page, and the files through which the desktop finds it (XDG menu entry and
# icons, AppStream metainfo, man page), all under GNUInstallDirs' folders.

set(ORVEX_APP_ID org.orvex.Orvex)
set(ORVEX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(media ${PROJECT_SOURCE_DIR}/resources/media)

install(TARGETS orvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound module, where the program looks when it is not beside it.
install(TARGETS orvex_sound_module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orvex)
# Quick Help looks for it here when it is not beside the program.
install(FILES ${media}/orvex-help.htm ${media}/orvex-desktop-help.htm DESTINATION ${CMAKE_INSTALL_DATADIR}/orvex)

install(FILES ${media}/${ORVEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${ORVEX_ICON_SIZES})
  install(FILES ${media}/icons/orvex-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${ORVEX_APP_ID}.png)
endforeach()
install(FILES ${media}/icons/orvex.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ORVEX_APP_ID}.svg)

# AppStream wants screenshots as web addresses: docs/'s pictures, where a
# packager publishes them.
set(ORVEX_SCREENSHOT_URL "${PROJECT_HOMEPAGE_URL}/docs"
  CACHE STRING "Web address under which docs/'s screenshots are published")
set(ORVEX_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(ORVEX_METAINFO ${PROJECT_BINARY_DIR}/${ORVEX_APP_ID}.metainfo.xml)
configure_file(${media}/${ORVEX_APP_ID}.metainfo.xml.in ${ORVEX_METAINFO} @ONLY)
install(FILES ${ORVEX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, with the version, compressed as man-db finds it; -n keeps
# the archive the same from build to build.
find_program(ORVEX_GZIP gzip REQUIRED)
set(ORVEX_MAN_SOURCE ${PROJECT_BINARY_DIR}/orvex.1)
set(ORVEX_MAN_PAGE ${PROJECT_BINARY_DIR}/orvex.1.gz)
configure_file(${media}/orvex.1.in ${ORVEX_MAN_SOURCE} @ONLY)
add_custom_command(OUTPUT ${ORVEX_MAN_PAGE}
  COMMAND ${ORVEX_GZIP} -9 -n -c ${ORVEX_MAN_SOURCE} > ${ORVEX_MAN_PAGE}
  DEPENDS ${ORVEX_MAN_SOURCE}
  COMMENT "Compressing the man page")
add_custom_target(orvex_man_page ALL DEPENDS ${ORVEX_MAN_PAGE})
install(FILES ${ORVEX_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
