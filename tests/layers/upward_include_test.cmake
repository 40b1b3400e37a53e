# A tree of two layers, `low` below `high`: an include from high down passes the check, and the
# same include from low up fails it, naming the file and both layers.
#   cmake -DWORK=folder -DCHECK=cmake/check_layers.cmake -P upward_include_test.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/layers.txt "low|low|\nhigh|high|low\n")
file(WRITE ${WORK}/tree/low/floor.h "#pragma once\n")
file(WRITE ${WORK}/tree/high/room.h "#pragma once\n#include \"low/floor.h\"\n#include <vector>\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${WORK}/layers.txt -DROOT=${WORK}/tree -P ${CHECK}
                RESULT_VARIABLE down OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT down EQUAL 0)
  message(FATAL_ERROR "an include that points down was refused:\n${out}${err}")
endif()

file(WRITE ${WORK}/tree/low/leak.cpp "#include \"high/room.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${WORK}/layers.txt -DROOT=${WORK}/tree -P ${CHECK}
                RESULT_VARIABLE up OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(up EQUAL 0)
  message(FATAL_ERROR "an include that points up passed the check")
endif()
if(NOT err MATCHES "low/leak.cpp \\(layer low\\) includes high/room.h of layer high")
  message(FATAL_ERROR "the refusal does not name the include:\n${err}")
endif()

file(REMOVE ${WORK}/tree/low/leak.cpp)
file(WRITE ${WORK}/tree/attic/box.h "#pragma once\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${WORK}/layers.txt -DROOT=${WORK}/tree -P ${CHECK}
                RESULT_VARIABLE unlisted OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(unlisted EQUAL 0 OR NOT err MATCHES "attic/ is in no layer")
  message(FATAL_ERROR "a folder outside the table passed the check:\n${err}")
endif()
