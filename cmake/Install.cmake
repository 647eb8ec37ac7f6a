# Installing like a desktop program: the disc layout under lib/tolmera2 (the tutor beside its
# course, the launcher beside the course as on the disc), links in bin, the desktop entry,
# icons, AppStream metainfo and the lesson tool's man page; `make package` builds a .deb.
include(GNUInstallDirs)
set(TOLMERA_INSTALL_DIR lib/tolmera2)

install(TARGETS tolmera2 tolmera2-lesson RUNTIME DESTINATION ${TOLMERA_INSTALL_DIR})
if(TARGET launcher)
  install(TARGETS launcher RUNTIME DESTINATION ${TOLMERA_INSTALL_DIR})
endif()
# The assembled course: catalogues, lessons, sounds, videos and help files.
install(DIRECTORY ${TOLMERA_COURSE_DIR}/ DESTINATION ${TOLMERA_INSTALL_DIR}
  PATTERN "tolmera2" EXCLUDE
  PATTERN "launcher" EXCLUDE)

# Relative links, so that an unpacked package works wherever its tree lies.
foreach(program tolmera2 tolmera2-lesson)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${TOLMERA_INSTALL_DIR}/${program}
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" SYMBOLIC)")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/data/tolmera2.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/tolmera2.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.tolmera.Tolmera2.metainfo.xml)
install(FILES ${CMAKE_SOURCE_DIR}/data/tolmera2-lesson.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(art ${CMAKE_SOURCE_DIR}/tutor/resources/art)
install(FILES ${art}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
  RENAME tolmera2.png)
foreach(size 48 64 128)
  install(FILES ${art}/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tolmera2.png)
endforeach()
install(FILES ${art}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME tolmera2.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolmera2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tolmera Developers")
set(CPACK_PACKAGE_CONTACT "Tolmera Developers <dev@tolmera.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop tutor for English usage")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Beyond the shared libraries: the Qt platform and media plugins, GStreamer, the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6multimedia6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core, fonts-liberation2")
include(CPack)
