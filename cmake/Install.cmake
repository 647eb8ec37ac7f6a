# Installing like a desktop program: the disc layout under lib/tolmera2 (the tutor beside its
# course, the launcher beside the course as on the disc), links in bin, the desktop entry,
# icons, AppStream metainfo, the man pages and the package documents; `make package` builds a
# .deb that Debian's checker passes.
include(GNUInstallDirs)
set(TOLMERA_INSTALL_DIR lib/tolmera2)

install(TARGETS tolmera2 tolmera2-lesson RUNTIME DESTINATION ${TOLMERA_INSTALL_DIR})
# The tutor's video module beside it; a module is loaded, not run, so it is not executable.
install(TARGETS tolmera2-media LIBRARY DESTINATION ${TOLMERA_INSTALL_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(TARGET launcher)
  install(TARGETS launcher RUNTIME DESTINATION ${TOLMERA_INSTALL_DIR})
endif()
# The assembled course: catalogues, lessons, sounds, videos and help files.
install(DIRECTORY ${TOLMERA_COURSE_DIR}/ DESTINATION ${TOLMERA_INSTALL_DIR}
  PATTERN "tolmera2" EXCLUDE
  PATTERN "tolmera2-media.so" EXCLUDE
  PATTERN "launcher" EXCLUDE)

# Relative links, so that an unpacked package works wherever its tree lies.
foreach(program tolmera2 tolmera2-lesson)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${TOLMERA_INSTALL_DIR}/${program}
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" SYMBOLIC)")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/data/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tolmera2)
install(FILES ${CMAKE_SOURCE_DIR}/data/tolmera2.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo and the man pages carry the project's version, filled in here.
set(TOLMERA_DATA_DIR ${CMAKE_BINARY_DIR}/data)
foreach(source tolmera2.metainfo.xml tolmera2.1 tolmera2-lesson.1)
  configure_file(${CMAKE_SOURCE_DIR}/data/${source}.in ${TOLMERA_DATA_DIR}/${source} @ONLY)
endforeach()
install(FILES ${TOLMERA_DATA_DIR}/tolmera2.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.tolmera.Tolmera2.metainfo.xml)

# Man pages and the changelog go out compressed as Debian wants them: gzip -9 without a name
# or time stamp, so the same sources always give the same bytes.
set(TOLMERA_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(compressed)
foreach(source ${TOLMERA_DATA_DIR}/tolmera2.1 ${TOLMERA_DATA_DIR}/tolmera2-lesson.1
    ${CMAKE_SOURCE_DIR}/data/changelog)
  get_filename_component(name ${source} NAME)
  set(output ${TOLMERA_DOC_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLMERA_DOC_DIR}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${TOLMERA_DOC_DIR}/tolmera2.1.gz ${TOLMERA_DOC_DIR}/tolmera2-lesson.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TOLMERA_DOC_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/data/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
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
# The extended description, in lines short enough for package managers' 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Tolmera 2 teaches English usage in eleven chapters, from nouns and
pronouns to punctuation, sentence structure and mechanics. Each lesson
explains a rule with examples and details, then asks multiple-choice
problems with an instant verdict, a picture and a sound.

Worked solutions say why the right answer is right. The score shows how
a lesson went, a listing of the problems with the answers given can be
printed, and a lesson can be left and resumed later. The package also
holds the course author's tool, tolmera2-lesson, which checks and packs
lessons.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Beyond the shared libraries: the Qt platform and media plugins, GStreamer, the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6multimedia6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core, fonts-liberation2")
# Qt's Wayland platform, for a desktop without XWayland or a student who chooses it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
