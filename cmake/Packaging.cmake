# Packaging of the quorvel program: its window icon, its Windows resources, the install layout
# and the Debian package (cpack -G DEB).
# Included from the top-level CMakeLists after app/, so the target quorvel exists.
include(GNUInstallDirs)

# The one application id: desktop entry, icon and metainfo are named by it, and the program
# announces it to the desktop, which pairs its windows with the entry.
set(QUORVEL_APP_ID org.quorvel.Quorvel)
target_compile_definitions(quorvel PRIVATE QUORVEL_APP_ID="${QUORVEL_APP_ID}")

# Directories made by the install get the usual modes whatever the umask of whoever installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(QUORVEL_ICON_DIR ${PROJECT_SOURCE_DIR}/app/icons)
set(QUORVEL_ICON_SIZES 16 32 48 64 128 256)

# The window icon is compiled into the executable as pixels by app/CMakeLists.txt.

if(WIN32)
  enable_language(RC)
  set(QUORVEL_RC ${PROJECT_SOURCE_DIR}/app/windows/quorvel.rc)
  target_sources(quorvel PRIVATE ${QUORVEL_RC})
  # The .rc names its icon and manifest only inside its text, so CMake cannot see them.
  set_source_files_properties(${QUORVEL_RC} TARGET_DIRECTORY quorvel PROPERTIES
    OBJECT_DEPENDS "${QUORVEL_ICON_DIR}/quorvel.ico;${PROJECT_SOURCE_DIR}/app/windows/quorvel.manifest")
  set_target_properties(quorvel PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # The resource script carries the manifest; a second one from the linker would collide with it.
    target_link_options(quorvel PRIVATE /MANIFEST:NO)
  endif()
endif()

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program reads these from its working directory.
install(FILES
  ${PROJECT_SOURCE_DIR}/data/RLC1.jpg
  ${PROJECT_SOURCE_DIR}/data/RLC2.jpg
  ${PROJECT_SOURCE_DIR}/data/correct.png
  ${PROJECT_SOURCE_DIR}/data/false.png
  ${PROJECT_SOURCE_DIR}/data/help.txt
  ${PROJECT_SOURCE_DIR}/data/help_nl.txt
  ${PROJECT_SOURCE_DIR}/data/help_de.txt
  ${PROJECT_SOURCE_DIR}/data/help_fr.txt
  ${PROJECT_SOURCE_DIR}/data/help_es.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel)

if(UNIX)
  foreach(size IN LISTS QUORVEL_ICON_SIZES)
    install(FILES ${QUORVEL_ICON_DIR}/hicolor/${size}x${size}/apps/quorvel.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${QUORVEL_APP_ID}.png)
  endforeach()
  install(FILES ${QUORVEL_ICON_DIR}/hicolor/scalable/apps/quorvel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${QUORVEL_APP_ID}.svg)

  # The entry holds absolute paths, and `cmake --install --prefix` may change the prefix after
  # configuration, so the entry is written at install time from the prefix then in force.
  set(QUORVEL_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.desktop)
  install(CODE "
    set(QUORVEL_DESKTOP_IN [==[${PROJECT_SOURCE_DIR}/packaging/quorvel.desktop.in]==])
    set(QUORVEL_DESKTOP_OUT [==[${QUORVEL_DESKTOP_FILE}]==])
    set(QUORVEL_APP_ID [==[${QUORVEL_APP_ID}]==])
    set(QUORVEL_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
    set(QUORVEL_DATADIR [==[${CMAKE_INSTALL_DATADIR}]==])
    include([==[${PROJECT_SOURCE_DIR}/packaging/desktop-entry.cmake]==])
  ")
  install(FILES ${QUORVEL_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # Software-centre metadata.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/quorvel.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The manual page and the changelog, compressed as Debian wants them: best compression, and
  # neither file name nor time stamp in the header, so the same source gives the same bytes.
  find_program(QUORVEL_GZIP gzip REQUIRED)
  set(QUORVEL_GZIPPED)
  foreach(name quorvel.1 changelog)
    set(out ${PROJECT_BINARY_DIR}/packaging/gz/${name})
    add_custom_command(OUTPUT ${out}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${name} ${out}
      COMMAND ${QUORVEL_GZIP} -9nf ${out}
      DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${name}
      COMMENT "Compressing ${name}"
      VERBATIM)
    list(APPEND QUORVEL_GZIPPED ${out}.gz)
  endforeach()
  add_custom_target(quorvel_docs ALL DEPENDS ${QUORVEL_GZIPPED})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/gz/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/gz/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The Debian package: cpack -G DEB in the build folder.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME quorvel)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(QUORVEL_MAINTAINER "Quorvel maintainers <maintainers@users.noreply.c-seed-b5e0f8d7.example>"
    CACHE STRING "The Maintainer field of the Debian package")
  set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The window is laid out for a face as narrow as Liberation Sans; Qt's own words
  # (standard buttons, file dialogs) come in the student's language from Qt's translations.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exercises on the resonance of RLC circuits")
  file(READ ${PROJECT_SOURCE_DIR}/packaging/description.txt CPACK_PACKAGE_DESCRIPTION)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/description.txt)
  include(CPack)
endif()
