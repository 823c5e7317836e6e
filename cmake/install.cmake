# Installing and packaging the game.
#
# A plain install is the installed layout (GNU directories): the program in bin/ (component
# "program"), its texts in share/vexmoor/, the desktop entry, the AppStream metainfo and the icons
# (component "data"); an installed game keeps each player's files in the player's own data folder.
# Two components are only packed, never part of a plain install: "games", the program in games/
# as Debian wants a game's program (/usr/games), and "portable", the portable folder: the program
# with license.txt and help.txt beside it.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME data)

# (where the installed program finds its texts is set beside the data places, platform/CMakeLists.txt)
set(_vexmoor_id org.example.vexmoor)
install(TARGETS vexmoor vexmoor-opponent RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS vexmoor vexmoor-opponent RUNTIME DESTINATION games COMPONENT games EXCLUDE_FROM_ALL)
install(FILES ${VEXMOOR_INFO_TEXTS}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vexmoor COMPONENT data)
# the sound effects, and their player: a plugin the program loads on its first sound, in
# <libdir>/vexmoor where the program looks for it (platform/soundeffects.cpp)
install(FILES ${VEXMOOR_SOUNDS} DESTINATION ${CMAKE_INSTALL_DATADIR}/vexmoor/sounds COMPONENT data)
if(TARGET vexmoor_sound)
  install(TARGETS vexmoor_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vexmoor COMPONENT program)
  install(TARGETS vexmoor_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vexmoor COMPONENT games EXCLUDE_FROM_ALL)
  install(TARGETS vexmoor_sound LIBRARY DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
endif()
# The menu entry names the program by its full path unless it lands where PATH finds it (/usr,
# /usr/local, the .deb's /usr/games): a desktop started before ~/.local/bin joined PATH, as on
# Debian until the next login, still starts a game installed under ~/.local.
install(CODE "
  set(_exec vexmoor)
  if(NOT CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/?$\")
    set(_exec \"\\\"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vexmoor\\\"\")
  endif()
  file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/data/${_vexmoor_id}.desktop\" _entry)
  string(REPLACE \"\nExec=vexmoor \" \"\nExec=\${_exec} \" _entry \"\${_entry}\")
  set(_target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${_vexmoor_id}.desktop\")
  message(STATUS \"Installing: \${_target}\")
  file(WRITE \"\${_target}\" \"\${_entry}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_target}\")
" COMPONENT data)
install(FILES data/${_vexmoor_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)
install(FILES data/icons/${_vexmoor_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT data)
# the PNG sizes are rendered by tools/render-icons.sh and kept in the tree: no SVG renderer at build time
install(DIRECTORY data/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT data)

# Debian wants the copyright, a compressed changelog and a manual page in every package
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vexmoor COMPONENT data)
execute_process(COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/data/changelog
                OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS data/changelog)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vexmoor COMPONENT data)
foreach(_page vexmoor.6 vexmoor-opponent.6)
  execute_process(COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/data/${_page}
                  OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${_page}.gz COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS data/${_page})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT data)
endforeach()

install(TARGETS vexmoor vexmoor-opponent RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES ${VEXMOOR_INFO_TEXTS} DESTINATION . COMPONENT portable
        EXCLUDE_FROM_ALL)
install(FILES ${VEXMOOR_SOUNDS} DESTINATION sounds COMPONENT portable EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME vexmoor)
set(CPACK_PACKAGE_VENDOR "the Vexmoor team")
set(CPACK_PACKAGE_CONTACT "the Vexmoor team <team@vexmoor.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vexmoor.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bomb the Victims, spare the Dragons")
set(CPACK_PACKAGE_DESCRIPTION "A small desktop game. A field of 5 x 5 cells hides five Victims and five
Dragons. Mark five cells and bomb them: every Victim you hit pays, every
Dragon costs, and two or more Victims in one bombing earn a kill bonus.
Endless games or games to 100 or 200 dead Victims, three savegames, a
lifetime statistic and a duel over the network with chat and log.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# the Qt packages (and their versions) from the libraries the program links, via dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's own buttons and dialogs in the player's language; Avahi's client library, loaded when a duel
# window first looks for games on the local network (net/avahilibrary.cpp), so dpkg-shlibdeps cannot
# see it, and the daemon that announces and finds the games; the two libraries that ask the home
# router to forward the duel's port, loaded when a host first opens a duel to the internet
# (net/portmaplibrary.cpp)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libavahi-client3, avahi-daemon, libminiupnpc17, libnatpmp1")
# (the sound player plugin in lib/vexmoor links Qt Multimedia: dpkg-shlibdeps finds libqt6multimedia6
# from it, as from the programs)
set(CPACK_ARCHIVE_PORTABLE_FILE_NAME "vexmoor-${PROJECT_VERSION}-portable-${CMAKE_SYSTEM_PROCESSOR}")
# each generator packs one component: the .deb the installed layout, the .tar.gz the portable folder
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake)
include(CPack)
