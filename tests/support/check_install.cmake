# Installs the build into a scratch prefix and checks that the program, the
# installation data, the desktop entry, the icons, the metainfo, the manual
# page and the copyright land where they belong.
set(prefix ${BUILD}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/lexitut share/lexitut/anglpic/quimbel.pcx share/lexitut/sphrase/couleurs.txt
             share/lexitut/CREDITS.md share/applications/lexitut.desktop
             share/icons/hicolor/64x64/apps/lexitut.png share/icons/hicolor/16x16/apps/lexitut.png
             share/icons/hicolor/256x256/apps/lexitut.png share/metainfo/io.github.lexitut.lexitut.metainfo.xml
             share/man/man6/lexitut.6.gz share/doc/lexitut/copyright)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
message(STATUS "install layout ok")
