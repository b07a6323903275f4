# Installs the build into a staging folder (DESTDIR, prefix /usr), checks that the game, its
# content, the .desktop file and the icon land in the standard places, and runs the installed
# binary headless to the title screen on the installed content.
#
#   cmake -DBUILD=<build dir> -DSTAGE=<empty folder to use> -P InstallCheck.cmake

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(root ${STAGE}/usr)
foreach(file
    bin/lumar
    share/lumar/Icons/lumar.png
    share/lumar/Table/main/main_fish.json
    share/applications/lumar.desktop
    share/icons/hicolor/256x256/apps/lumar.png)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${root}/share/applications/lumar.desktop desktop)
foreach(line "Exec=lumar" "Icon=lumar" "Type=Application")
  if(NOT desktop MATCHES "\n${line}\n")
    message(FATAL_ERROR "lumar.desktop lacks ${line}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LUMAR_CONTENT_DIR
                        LUMAR_DATA_DIR=${STAGE}/data XDG_CONFIG_HOME=${STAGE}/config
                        ${root}/bin/lumar --headless --exit-at-title
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed lumar failed (${rc}):\n${out}")
endif()
if(NOT out MATCHES "content folder ${root}/share/lumar,")
  message(FATAL_ERROR "the installed lumar did not run on the installed content:\n${out}")
endif()
