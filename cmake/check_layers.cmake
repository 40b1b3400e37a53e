# Holds every quoted include of the project's .cpp and .h files to the table of layers
# (cmake/layers.cmake): a file may include files of its own layer and of the layers below it
# that its row names, directly or through theirs; never a layer above. A folder of sources
# with no row in the table fails too, so that a new folder takes its place in the table.
#
#   cmake -DTABLE=<build>/layers.txt -DROOT=<source folder> [-DSTAMP=file] -P check_layers.cmake
#
# The build runs it before compiling anything, and CTest runs it on the tree and on a small
# tree with an include that points up (tests/layers/).

cmake_minimum_required(VERSION 3.25)
foreach(needed TABLE ROOT)
  if(NOT DEFINED ${needed})
    message(FATAL_ERROR "check_layers.cmake needs -D${needed}=...")
  endif()
endforeach()

# The table: the folders of each layer, and the layers it uses directly.
file(STRINGS ${TABLE} rows)
set(layers)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" cells "${row}")
  list(GET cells 0 layer)
  list(GET cells 1 folders)
  list(LENGTH cells count)
  set(uses "")
  if(count GREATER 2)
    list(GET cells 2 uses)
  endif()
  string(REPLACE "," ";" folders "${folders}")
  string(REPLACE "," ";" uses "${uses}")
  list(APPEND layers ${layer})
  set(uses_${layer} ${uses})
  foreach(folder IN LISTS folders)
    set(layer_of_${folder} ${layer})
  endforeach()
endforeach()

# What each layer may include: the closure of its uses.
foreach(layer IN LISTS layers)
  set(reach ${uses_${layer}})
  set(next ${reach})
  while(next)
    set(found)
    foreach(used IN LISTS next)
      foreach(below IN LISTS uses_${used})
        if(NOT below IN_LIST reach)
          list(APPEND reach ${below})
          list(APPEND found ${below})
        endif()
      endforeach()
    endforeach()
    set(next ${found})
  endwhile()
  set(reach_${layer} ${reach})
endforeach()

set(faults)
# Every folder holding sources has a row (build folders and npm's packages aside).
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
list(FILTER sources EXCLUDE REGEX "(^|/)(build[^/]*|node_modules|\\.[^/]*)/")
foreach(file IN LISTS sources)
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT DEFINED layer_of_${folder})
    list(APPEND faults "${file}: its folder ${folder}/ is in no layer of cmake/layers.cmake")
    continue()
  endif()
  set(layer ${layer_of_${folder}})
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    get_filename_component(included_folder ${included} DIRECTORY)
    if(NOT DEFINED layer_of_${included_folder})
      # A generated header or one of a library (build_config.h, SimpleIni.h): not ours.
      continue()
    endif()
    set(target ${layer_of_${included_folder}})
    if(NOT target STREQUAL layer AND NOT target IN_LIST reach_${layer})
      list(APPEND faults
           "${file} (layer ${layer}) includes ${included} of layer ${target}, which it does not stand on")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  string(JOIN "\n  " listed ${faults})
  message(FATAL_ERROR "${count} include(s) break the table of layers (cmake/layers.cmake):\n  ${listed}")
endif()
list(LENGTH sources count)
message(STATUS "layers: the includes of ${count} files keep to the table")
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
