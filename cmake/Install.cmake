# What `cmake --install` puts in place: the game, its content, and what a desktop needs to offer it. The game finds
# its content from where it runs, so an installation can be moved as a whole.
include(GNUInstallDirs)

# Apart from share/nitro-ribbon, which under a prefix of ~/.local is the player's own data folder.
set(RIBBON_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/games/nitro-ribbon/content)
file(RELATIVE_PATH RIBBON_CONTENT_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/games/nitro-ribbon/content)
target_compile_definitions(engine PRIVATE RIBBON_CONTENT_FROM_PROGRAM="${RIBBON_CONTENT_FROM_PROGRAM}")

if(RIBBON_RULES_ONLY)
    return()
endif()

install(TARGETS nitro-ribbon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${RIBBON_CONTENT_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/nitro-ribbon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/content/icons/app.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME nitro-ribbon.svg)

# Not for players: the playtest tool beside an installed game, which lets a check reach its screens without a display.
install(TARGETS playtest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools EXCLUDE_FROM_ALL)
