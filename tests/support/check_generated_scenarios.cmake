# Runs the object scenario writers into a scratch directory and checks that
# the committed tests/scenarios/objects_*.keys are exactly what they write
# from the item table: no file missing, left over or different.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/scenarios/make_object_scenarios.py ${BUILD} ${OUT}
                RESULT_VARIABLE consult)
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/scenarios/make_object_quiz_scenarios.py ${PROGRAM}
                        ${SOURCE}/data ${OUT}
                RESULT_VARIABLE quiz)
if(NOT consult EQUAL 0 OR NOT quiz EQUAL 0)
  message(FATAL_ERROR "the scenario writers failed: ${consult}, ${quiz}")
endif()
file(GLOB written RELATIVE ${OUT} ${OUT}/objects_*.keys)
file(GLOB committed RELATIVE ${SOURCE}/tests/scenarios ${SOURCE}/tests/scenarios/objects_*.keys)
if(NOT written STREQUAL committed)
  message(FATAL_ERROR "the writers write ${written}, tests/scenarios holds ${committed}")
endif()
foreach(name ${written})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${SOURCE}/tests/scenarios/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "tests/scenarios/${name} is not what the writers make of the item table: run "
                        "tools/scenarios/make_object_scenarios.py and make_object_quiz_scenarios.py")
  endif()
endforeach()
list(LENGTH written count)
message(STATUS "${count} object scenarios as committed")
