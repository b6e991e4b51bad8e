# Packaging of the quorvel program: its window icon, its Windows resources and the install layout.
# Included from the top-level CMakeLists after app/, so the target quorvel exists.
include(GNUInstallDirs)

set(QUORVEL_ICON_DIR ${PROJECT_SOURCE_DIR}/app/icons)
set(QUORVEL_ICON_SIZES 16 32 48 64 128 256)

# The window icon, compiled into the executable (:/icons/quorvel-256.png, :/icons/quorvel-64.png).
target_sources(quorvel PRIVATE ${QUORVEL_ICON_DIR}/icons.qrc)
set_target_properties(quorvel PROPERTIES AUTORCC ON)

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
  DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel)

if(UNIX)
  foreach(size IN LISTS QUORVEL_ICON_SIZES)
    install(FILES ${QUORVEL_ICON_DIR}/hicolor/${size}x${size}/apps/quorvel.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${QUORVEL_ICON_DIR}/hicolor/scalable/apps/quorvel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  # The entry holds absolute paths, and `cmake --install --prefix` may change the prefix after
  # configuration, so the entry is written at install time from the prefix then in force.
  set(QUORVEL_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/quorvel.desktop)
  install(CODE "
    set(QUORVEL_DESKTOP_IN [==[${PROJECT_SOURCE_DIR}/packaging/quorvel.desktop.in]==])
    set(QUORVEL_DESKTOP_OUT [==[${QUORVEL_DESKTOP_FILE}]==])
    set(QUORVEL_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
    set(QUORVEL_DATADIR [==[${CMAKE_INSTALL_DATADIR}]==])
    include([==[${PROJECT_SOURCE_DIR}/packaging/desktop-entry.cmake]==])
  ")
  install(FILES ${QUORVEL_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
