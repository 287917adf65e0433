# What `cmake --install` puts where a Linux desktop finds it, and the Debian package made from the same rules
# (`cpack -G DEB` in the build folder):
#
#   bin/Tintora                                         the program
#   lib/x86_64-linux-gnu/tintora/libtintora_ton.so                          the sound module, opened when the first sound plays
#   share/applications/<ID>.desktop                     the menu entry, with the action "Farbe vom Bildschirm aufnehmen"
#   share/icons/hicolor/scalable/apps/<ID>.svg          its icon
#   share/metainfo/<ID>.metainfo.xml                    the description software centres show
#   share/man/man1/Tintora.1.gz                         the manual page (German)
#   share/doc/tintora/                                  README, copyright, changelog and the screenshot
#
# <ID> is TINTORA_DESKTOP_ID, the ID the program gives itself and its shortcuts.
# TINTORA_MODULORDNER is set in CMakeLists.txt, where the program learns it.
set(TINTORA_DOKUORDNER ${CMAKE_INSTALL_DATAROOTDIR}/doc/tintora)

# --- the texts the build fills in -----------------------------------------------------------------------
if(NOT TINTORA_WEBADRESSE MATCHES "^https://[^/]+")
  message(FATAL_ERROR "TINTORA_WEBADRESSE must be an https address (the metainfo's screenshot lies below it)")
endif()
set(tintora_web_ordner "${TINTORA_WEBADRESSE}")
if(NOT tintora_web_ordner MATCHES "/$")
  string(APPEND tintora_web_ordner "/")
endif()
set(TINTORA_BILDSCHIRMFOTO_NAME tintora-hauptfenster.png)
set(TINTORA_BILDSCHIRMFOTO_ADRESSE "${tintora_web_ordner}bilder/${TINTORA_BILDSCHIRMFOTO_NAME}")
# The developer as the metainfo and the package name it: the web site's host, as the "&?" menu does.
string(REGEX REPLACE "^https://([^/:]+).*$" "\\1" TINTORA_ENTWICKLER "${TINTORA_WEBADRESSE}")
set(CPACK_PACKAGE_CONTACT "Tintora <tintora@${TINTORA_ENTWICKLER}>")

set(TINTORA_INSTALLIERT ${CMAKE_BINARY_DIR}/installiert)
configure_file(${PROJECT_SOURCE_DIR}/resources/tintora.desktop.in
               ${TINTORA_INSTALLIERT}/${TINTORA_DESKTOP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/tintora.metainfo.xml.in
               ${TINTORA_INSTALLIERT}/${TINTORA_DESKTOP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/paket/copyright.in ${TINTORA_INSTALLIERT}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/paket/changelog.in ${TINTORA_INSTALLIERT}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/paket/Tintora.1.in ${TINTORA_INSTALLIERT}/Tintora.1 @ONLY)
# Debian keeps the change log and the manual page compressed, without a time stamp in the gzip header.
find_program(TINTORA_GZIP gzip REQUIRED)
set(tintora_gepackt)
foreach(datei changelog Tintora.1)
  add_custom_command(
    OUTPUT ${TINTORA_INSTALLIERT}/${datei}.gz
    COMMAND ${TINTORA_GZIP} -9 -n -c ${TINTORA_INSTALLIERT}/${datei} > ${TINTORA_INSTALLIERT}/${datei}.gz
    DEPENDS ${TINTORA_INSTALLIERT}/${datei}
    COMMENT "Packe ${datei}")
  list(APPEND tintora_gepackt ${TINTORA_INSTALLIERT}/${datei}.gz)
endforeach()
add_custom_target(tintora_gepackt ALL DEPENDS ${tintora_gepackt})

# --- the screenshot -------------------------------------------------------------------------------------
# The program is started on a virtual X server of its own with empty settings, and the build's screenshot
# tool takes its window. The picture belongs at TINTORA_BILDSCHIRMFOTO_ADRESSE; the install ships it with the
# documentation. Without Xvfb the build makes no screenshot and the install ships none.
find_program(TINTORA_XVFB Xvfb)
if(TINTORA_XVFB)
  set(tintora_mit_foto ON)
else()
  set(tintora_mit_foto OFF)
endif()
option(TINTORA_BILDSCHIRMFOTO "Take the program's screenshot during the build (needs Xvfb)" ${tintora_mit_foto})
set(tintora_foto ${TINTORA_INSTALLIERT}/${TINTORA_BILDSCHIRMFOTO_NAME})
if(TINTORA_BILDSCHIRMFOTO)
  add_custom_command(
    OUTPUT ${tintora_foto}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fensterfoto.sh --leer $<TARGET_FILE:tintora>
            $<TARGET_FILE:tintora_bildschirmfoto> ${tintora_foto}
    DEPENDS tintora tintora_bildschirmfoto ${PROJECT_SOURCE_DIR}/scripts/fensterfoto.sh
    COMMENT "Nehme das Hauptfenster für die Software-Beschreibung auf"
    VERBATIM)
  add_custom_target(tintora_hauptfenster_foto ALL DEPENDS ${tintora_foto})
endif()

# --- install rules --------------------------------------------------------------------------------------
install(TARGETS tintora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
install(TARGETS tintora_ton LIBRARY DESTINATION ${TINTORA_MODULORDNER})
install(FILES ${TINTORA_INSTALLIERT}/${TINTORA_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tintora.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${TINTORA_DESKTOP_ID}.svg)
install(FILES ${TINTORA_INSTALLIERT}/${TINTORA_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${TINTORA_INSTALLIERT}/Tintora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${TINTORA_INSTALLIERT}/copyright
              ${TINTORA_INSTALLIERT}/changelog.gz
        DESTINATION ${TINTORA_DOKUORDNER})
if(TINTORA_BILDSCHIRMFOTO)
  install(FILES ${tintora_foto} DESTINATION ${TINTORA_DOKUORDNER})
endif()

# --- the Debian package ---------------------------------------------------------------------------------
# The dependencies on shared libraries come from dpkg-shlibdeps over every ELF file of the package, the sound
# module included. On Debian 12 those library packages also hold the plug-ins the program loads at run time:
# the X11 platform and the JPEG, GIF and ICO readers (libqt6gui6), SVG (libqt6svg6) and the media back ends
# (libqt6multimedia6); scripts/paket_pruefen.sh checks that they are named. What no library shows is named
# here: Qt's German texts (qtbase_de.qm) as a dependency; GStreamer's base elements for the media back end,
# the further picture formats (TIFF, WebP, ...) and the Wayland platform as recommendations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TINTORA_ENTWICKLER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour tool: mix, convert and pick colours")
set(CPACK_PACKAGE_DESCRIPTION
    "Tintora shows a colour at once in every notation: red, green and blue parts,\n\
the decimal colour number, the hexadecimal code and CSS texts. Colours are\n\
mixed with sliders, typed, pasted or picked from pictures and from the screen,\n\
and kept in colour pots, a memo file and palette memories.\n\
The user interface is German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TINTORA_WEBADRESSE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, qt6-image-formats-plugins, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
