# Font tables generated at build time: the 8 x 8 screen font from the VGA8
# console fonts of console-setup-linux, the stroked fonts from the Hershey
# data of hershey-fonts-data.
set(LEXITUT_CONSOLEFONT_DIR /usr/share/consolefonts CACHE PATH "Directory of the PSF console fonts")
set(LEXITUT_HERSHEY_DIR /usr/share/hershey-fonts CACHE PATH "Directory of the Hershey .jhf fonts")

# In order of preference: a code takes the glyph drawn for it in the first
# that has one (Uni2 lends its single-line box glyphs to the double-line
# codes; FullGreek draws those).
set(LEXITUT_CONSOLE_FONTS
  ${LEXITUT_CONSOLEFONT_DIR}/Uni2-VGA8.psf.gz
  ${LEXITUT_CONSOLEFONT_DIR}/FullGreek-VGA8.psf.gz
  ${LEXITUT_CONSOLEFONT_DIR}/FullCyrSlav-VGA8.psf.gz)
# Triplex, small, sans-serif, gothic (font numbers 1 to 4).
set(LEXITUT_STROKE_FONTS
  ${LEXITUT_HERSHEY_DIR}/rowmant.jhf
  ${LEXITUT_HERSHEY_DIR}/rowmans.jhf
  ${LEXITUT_HERSHEY_DIR}/futural.jhf
  ${LEXITUT_HERSHEY_DIR}/gothiceng.jhf)

# Stops the configuration at the first of the fonts given that is missing,
# saying which Debian package has it and which directory setting to change.
function(lexitut_require_fonts kind package dirSetting)
  foreach(font ${ARGN})
    if(NOT EXISTS ${font})
      message(FATAL_ERROR "${kind} font ${font} is missing: install the Debian package "
        "${package} (sudo apt-get install ${package}), or set ${dirSetting}.")
    endif()
  endforeach()
endfunction()
lexitut_require_fonts(Console console-setup-linux LEXITUT_CONSOLEFONT_DIR ${LEXITUT_CONSOLE_FONTS})
lexitut_require_fonts(Hershey hershey-fonts-data LEXITUT_HERSHEY_DIR ${LEXITUT_STROKE_FONTS})

set(LEXITUT_FONTGEN_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/fontgen/fontgen.cpp)
if(CMAKE_CROSSCOMPILING)
  # The tables are made on the build machine, by a generator built with its
  # own compiler and zlib.
  find_program(LEXITUT_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
  set(LEXITUT_FONTGEN ${CMAKE_CURRENT_BINARY_DIR}/lexitut_fontgen_host)
  add_custom_command(
    OUTPUT ${LEXITUT_FONTGEN}
    COMMAND ${LEXITUT_HOST_CXX} -std=c++20 -O2 -I${CMAKE_SOURCE_DIR}/src ${LEXITUT_FONTGEN_SOURCE}
            -lz -o ${LEXITUT_FONTGEN}
    DEPENDS ${LEXITUT_FONTGEN_SOURCE} ${CMAKE_CURRENT_SOURCE_DIR}/fontgen/cp437_table.h
    COMMENT "Building the font table generator for the build machine"
    VERBATIM)
else()
  find_package(ZLIB)
  if(NOT ZLIB_FOUND)
    message(FATAL_ERROR "zlib is missing: install the Debian package zlib1g-dev "
      "(sudo apt-get install zlib1g-dev).")
  endif()
  add_executable(lexitut_fontgen ${LEXITUT_FONTGEN_SOURCE})
  target_include_directories(lexitut_fontgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(lexitut_fontgen PRIVATE ZLIB::ZLIB)
  set(LEXITUT_FONTGEN lexitut_fontgen)
endif()

set(LEXITUT_FONT_TABLES ${CMAKE_CURRENT_BINARY_DIR}/font_tables.cpp)
add_custom_command(
  OUTPUT ${LEXITUT_FONT_TABLES}
  COMMAND ${LEXITUT_FONTGEN} ${LEXITUT_FONT_TABLES}
          --psf ${LEXITUT_CONSOLE_FONTS} --jhf ${LEXITUT_STROKE_FONTS}
  DEPENDS ${LEXITUT_FONTGEN} ${LEXITUT_CONSOLE_FONTS} ${LEXITUT_STROKE_FONTS}
  COMMENT "Generating the font tables"
  VERBATIM)
target_sources(lexitut_platform PRIVATE ${LEXITUT_FONT_TABLES})
