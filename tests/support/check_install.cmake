# Installs the build into a scratch prefix and checks that the program, the
# installation data, the desktop entry and the icon land where they belong.
set(prefix ${BUILD}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/lexitut share/lexitut/anglpic/quimbel.pcx share/lexitut/sphrase/couleurs.txt
             share/lexitut/CREDITS.md share/applications/lexitut.desktop
             share/icons/hicolor/64x64/apps/lexitut.png)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
message(STATUS "install layout ok")
