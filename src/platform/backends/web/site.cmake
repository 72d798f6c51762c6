# The web edition: lexitut built with Emscripten into a folder of static
# files (site/) that any web server can serve and that works offline once
# visited.
set(LEXITUT_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/backends/web)
set(LEXITUT_SITE ${CMAKE_BINARY_DIR}/site)
set(LEXITUT_FFLATE ${CMAKE_SOURCE_DIR}/node_modules/fflate/umd/index.js)
if(NOT EXISTS ${LEXITUT_FFLATE})
  message(FATAL_ERROR "fflate is missing: run `npm ci` in ${CMAKE_SOURCE_DIR} (scripts/build-web does).")
endif()

set_target_properties(lexitut PROPERTIES SUFFIX ".js")
# The browser's link options come with the canvas backend (lexitut_canvas);
# the installation data is the program's own.
target_link_options(lexitut PRIVATE
  --preload-file=${CMAKE_SOURCE_DIR}/data/anglpic@/lexitut/anglpic
  --preload-file=${CMAKE_SOURCE_DIR}/data/sphrase@/lexitut/sphrase)
# The link packs the data (lexitut.data): a changed picture or sentence file
# links again.
file(GLOB LEXITUT_WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/anglpic/* ${CMAKE_SOURCE_DIR}/data/sphrase/*)
set_property(TARGET lexitut APPEND PROPERTY LINK_DEPENDS ${LEXITUT_WEB_DATA})

# The icon at the sizes a browser asks of an installable page, each pixel of
# the 64 x 64 desktop icon an equal block (netpbm).
find_program(LEXITUT_PNGTOPAM pngtopam)
find_program(LEXITUT_PAMSCALE pamscale)
find_program(LEXITUT_PAMRGBATOPNG pamrgbatopng)
if(NOT LEXITUT_PNGTOPAM OR NOT LEXITUT_PAMSCALE OR NOT LEXITUT_PAMRGBATOPNG)
  message(FATAL_ERROR "netpbm is missing: install the Debian package netpbm (scripts/setup does).")
endif()
set(LEXITUT_ICONS "")
foreach(factor 3 8)
  math(EXPR size "64 * ${factor}")
  set(icon ${CMAKE_BINARY_DIR}/icons/lexitut-${size}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND sh -c "\"$0\" -alphapam \"$1\" | \"$2\" -xscale $4 -yscale $4 -nomix | \"$3\" > \"$5\""
            ${LEXITUT_PNGTOPAM} ${CMAKE_SOURCE_DIR}/packaging/lexitut.png ${LEXITUT_PAMSCALE}
            ${LEXITUT_PAMRGBATOPNG} ${factor} ${icon}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/lexitut.png
    VERBATIM)
  list(APPEND LEXITUT_ICONS ${icon})
endforeach()

set(LEXITUT_PAGE_FILES
  ${LEXITUT_WEB_DIR}/index.html
  ${LEXITUT_WEB_DIR}/page.js
  ${LEXITUT_WEB_DIR}/page.css
  ${LEXITUT_WEB_DIR}/manifest.webmanifest)

# The service worker's cache is named after the site's contents, so a new
# build replaces the cached one and an unchanged one is not fetched again.
add_custom_command(
  OUTPUT ${LEXITUT_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEXITUT_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          $<TARGET_FILE_DIR:lexitut>/lexitut.js $<TARGET_FILE_DIR:lexitut>/lexitut.wasm
          $<TARGET_FILE_DIR:lexitut>/lexitut.data ${LEXITUT_PAGE_FILES} ${LEXITUT_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LEXITUT_FFLATE} ${LEXITUT_SITE}/fflate.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/packaging/lexitut.png ${LEXITUT_SITE}/lexitut.png
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LEXITUT_ICONS} ${LEXITUT_SITE}
  COMMAND ${CMAKE_COMMAND} -DSITE=${LEXITUT_SITE} -DTEMPLATE=${LEXITUT_WEB_DIR}/sw.js
          -P ${LEXITUT_WEB_DIR}/service_worker.cmake
  DEPENDS lexitut ${LEXITUT_PAGE_FILES} ${LEXITUT_WEB_DIR}/sw.js ${LEXITUT_WEB_DIR}/service_worker.cmake
          ${LEXITUT_FFLATE} ${CMAKE_SOURCE_DIR}/packaging/lexitut.png ${LEXITUT_ICONS} ${LEXITUT_WEB_DATA}
  COMMENT "Assembling the web site in ${LEXITUT_SITE}"
  VERBATIM)
add_custom_target(lexitut_site ALL DEPENDS ${LEXITUT_SITE}/sw.js)
