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

# Written only when the text changes, so that an unchanged file is not compressed again.
function(quorvel_write_if_changed path content)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()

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
# CPack's strip (install/strip) keeps the compiler's .comment notes; strip them as dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND [==[${CMAKE_STRIP}]==] --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorvel>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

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

  # The changelog and the copyright are the source package's (debian/), with the maintainer
  # of this build in the newest entry's trailer and in Upstream-Contact.
  set(QUORVEL_DOC_DIR ${PROJECT_BINARY_DIR}/packaging/doc)
  file(READ ${PROJECT_SOURCE_DIR}/debian/changelog QUORVEL_CHANGELOG)
  string(REGEX MATCH "\n -- [^\n]*>  " QUORVEL_TRAILER "${QUORVEL_CHANGELOG}")
  if(NOT QUORVEL_TRAILER)
    message(FATAL_ERROR "debian/changelog: no trailer line in the newest entry")
  endif()
  string(FIND "${QUORVEL_CHANGELOG}" "${QUORVEL_TRAILER}" QUORVEL_TRAILER_AT)
  string(LENGTH "${QUORVEL_TRAILER}" QUORVEL_TRAILER_LENGTH)
  math(EXPR QUORVEL_TRAILER_END "${QUORVEL_TRAILER_AT} + ${QUORVEL_TRAILER_LENGTH}")
  string(SUBSTRING "${QUORVEL_CHANGELOG}" 0 ${QUORVEL_TRAILER_AT} QUORVEL_BEFORE)
  string(SUBSTRING "${QUORVEL_CHANGELOG}" ${QUORVEL_TRAILER_END} -1 QUORVEL_AFTER)
  quorvel_write_if_changed(${QUORVEL_DOC_DIR}/changelog
    "${QUORVEL_BEFORE}\n -- ${QUORVEL_MAINTAINER}  ${QUORVEL_AFTER}")
  file(READ ${PROJECT_SOURCE_DIR}/debian/copyright QUORVEL_COPYRIGHT)
  string(REGEX REPLACE "\nUpstream-Contact: [^\n]*" "\nUpstream-Contact: ${QUORVEL_MAINTAINER}"
    QUORVEL_COPYRIGHT "${QUORVEL_COPYRIGHT}")
  quorvel_write_if_changed(${QUORVEL_DOC_DIR}/copyright "${QUORVEL_COPYRIGHT}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/debian/changelog ${PROJECT_SOURCE_DIR}/debian/copyright)

  # The manual page and the changelog, compressed as Debian wants them: best compression, and
  # neither file name nor time stamp in the header, so the same source gives the same bytes.
  find_program(QUORVEL_GZIP gzip REQUIRED)
  set(QUORVEL_GZIPPED)
  foreach(source ${PROJECT_SOURCE_DIR}/packaging/quorvel.1 ${QUORVEL_DOC_DIR}/changelog)
    get_filename_component(name ${source} NAME)
    set(out ${PROJECT_BINARY_DIR}/packaging/gz/${name})
    add_custom_command(OUTPUT ${out}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}
      COMMAND ${QUORVEL_GZIP} -9nf ${out}
      DEPENDS ${source}
      COMMENT "Compressing ${name}"
      VERBATIM)
    list(APPEND QUORVEL_GZIPPED ${out}.gz)
  endforeach()
  add_custom_target(quorvel_docs ALL DEPENDS ${QUORVEL_GZIPPED})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/gz/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # debhelper installs debian/copyright and debian/changelog itself.
  option(QUORVEL_INSTALL_PACKAGE_DOCS "Install the copyright and the changelog" ON)
  if(QUORVEL_INSTALL_PACKAGE_DOCS)
    install(FILES ${QUORVEL_DOC_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/gz/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()

  # The Debian package: cpack -G DEB in the build folder.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME quorvel)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_MAINTAINER}")
  # Section, the dependencies that the binary's libraries do not show, and the description
  # are those of the source package's binary package.
  file(READ ${PROJECT_SOURCE_DIR}/debian/control QUORVEL_CONTROL)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/control)
  string(REGEX REPLACE "^.*\n\nPackage: quorvel\n" "" QUORVEL_BINARY_STANZA "${QUORVEL_CONTROL}")
  # The value of a field with its continuation lines, each continuation starting a new line.
  function(quorvel_control_field stanza field out)
    if(NOT "\n${stanza}" MATCHES "\n${field}:([^\n]*(\n[ \t][^\n]*)*)")
      message(FATAL_ERROR "debian/control: no ${field} field")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" value)
    set(${out} "${value}" PARENT_SCOPE)
  endfunction()
  # A relation field as CPack takes it: one line, without the substitution variables.
  function(quorvel_control_relations stanza field out)
    quorvel_control_field("${stanza}" ${field} value)
    string(REPLACE "," ";" items "${value}")
    set(relations)
    foreach(item IN LISTS items)
      string(STRIP "${item}" item)
      if(item AND NOT item MATCHES "^\\$\\{")
        list(APPEND relations "${item}")
      endif()
    endforeach()
    list(JOIN relations ", " value)
    set(${out} "${value}" PARENT_SCOPE)
  endfunction()
  quorvel_control_field("${QUORVEL_CONTROL}" Section CPACK_DEBIAN_PACKAGE_SECTION)
  quorvel_control_field("${QUORVEL_CONTROL}" Priority CPACK_DEBIAN_PACKAGE_PRIORITY)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  quorvel_control_relations("${QUORVEL_BINARY_STANZA}" Depends CPACK_DEBIAN_PACKAGE_DEPENDS)
  quorvel_control_relations("${QUORVEL_BINARY_STANZA}" Recommends CPACK_DEBIAN_PACKAGE_RECOMMENDS)
  quorvel_control_field("${QUORVEL_BINARY_STANZA}" Description QUORVEL_DESCRIPTION)
  # The synopsis, then the extended text without its indent and with " ." as blank lines.
  string(REGEX MATCH "^([^\n]*)\n(.*)$" QUORVEL_DESCRIPTION "${QUORVEL_DESCRIPTION}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
  string(REPLACE "\n .\n" "\n\n" QUORVEL_DESCRIPTION "\n${CMAKE_MATCH_2}")
  string(REPLACE "\n " "\n" QUORVEL_DESCRIPTION "${QUORVEL_DESCRIPTION}")
  string(STRIP "${QUORVEL_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
  include(CPack)
endif()
