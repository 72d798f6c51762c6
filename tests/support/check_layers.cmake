cmake_minimum_required(VERSION 3.25)
# Each layer includes only its own headers and those of the layers below it,
# never one from above (the platform, its backends included, none of the
# course's):
#   platform < pictures < widgets < lessons < app
# The lessons are the folders between the widgets and the application (the
# learners' progress among them); they may use one another (the word table,
# the themes' menu). SOURCE is the folder that holds the layers (src/ or a
# test fixture).
get_filename_component(SOURCE ${SOURCE} ABSOLUTE)
set(layers platform pictures widgets lessons app)
set(lessons_folders vocabulary lessons texts conjugation progress)
set(course_folders platform pictures widgets app ${lessons_folders})

function(layer_of folder out)
  if(folder IN_LIST lessons_folders)
    set(${out} lessons PARENT_SCOPE)
  else()
    set(${out} ${folder} PARENT_SCOPE)
  endif()
endfunction()

set(faults "")
foreach(folder ${course_folders})
  layer_of(${folder} layer)
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE files ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.inc)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^/\"]+)/.*$" "\\1" included "${line}")
      if(NOT included IN_LIST course_folders)
        continue()
      endif()
      layer_of(${included} includedLayer)
      list(FIND layers ${includedLayer} includedRank)
      if(includedRank GREATER rank)
        file(RELATIVE_PATH shown ${SOURCE} ${file})
        string(APPEND faults "  ${shown} (${layer}) includes ${line} (${includedLayer})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "a layer includes from a layer above it:\n${faults}")
endif()
message(STATUS "layers ok")
