# Installs the game into a fresh folder and starts it from another, as a player would after `cmake --install`: with
# no display the game itself can only show that it found its content, so the playtest tool installed beside it goes on
# to the home screen and draws it.
#
#     cmake -D BUILD=<build folder> -D WORK=<scratch folder> -D SCRIPT=<playtest script> -P CheckInstall.cmake

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
set(elsewhere ${WORK}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})

function(run)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT" "COMMAND")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                            ${arg_COMMAND}
                    WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${arg_OUTPUT} "${status}\n${output}" PARENT_SCOPE)
endfunction()

foreach(component IN ITEMS "" tools)
    set(options --prefix ${prefix})
    if(component)
        list(APPEND options --component ${component})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} ${options} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

foreach(file IN ITEMS bin/nitro-ribbon share/games/nitro-ribbon/content/views/Kit/qmldir
                      share/applications/nitro-ribbon.desktop share/icons/hicolor/scalable/apps/nitro-ribbon.svg)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "The installation has no ${file}")
    endif()
endforeach()

# Without its content the game would stop at the first file that it reads; with it, it gets as far as the window.
run(COMMAND ${prefix}/bin/nitro-ribbon --data ${WORK}/game-data OUTPUT outcome)
if(NOT outcome MATCHES "needs a display" OR outcome MATCHES "cannot be read")
    message(FATAL_ERROR "The installed game did not reach its window:\n${outcome}")
endif()

run(COMMAND ${prefix}/bin/playtest --strict --data ${WORK}/playtest-data ${SCRIPT} OUTPUT outcome)
if(NOT outcome MATCHES "^0\n")
    message(FATAL_ERROR "The installed game did not reach home:\n${outcome}")
endif()
if(NOT EXISTS ${elsewhere}/home.png)
    message(FATAL_ERROR "The installed game drew no picture of home")
endif()
