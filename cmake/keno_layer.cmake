# keno_layer: one row of the table of layers (cmake/layers.cmake), and the target it builds.
#
#   keno_layer(NAME FOLDERS folder... [USES layer...] [KIND library|program|tests|checked]
#              [TARGET name] [EXCLUDE file...] [DESKTOP_ONLY file...] [WEB_ONLY file...]
#              [LIBRARIES lib...] [SOURCES file...] [WEB | DESKTOP])
#
# A layer's files are the .cpp and .h files straight in its folders (a sub-folder is a row of
# its own). It may include its own files and those of the layers it USES, and of the layers
# those use, and nothing above: cmake/check_layers.cmake holds every include to the table.
#
# KIND library (the default) builds the static library keno_NAME (or TARGET) from the folders'
# .cpp files, linked to the libraries of the layers it uses; headers a library of headers only;
# program the executable TARGET; tests the GoogleTest program TARGET (only with KENO_TESTS);
# checked builds nothing here (its own CMakeLists.txt does) and only enters the table. WEB rows are built only
# by the browser build, DESKTOP rows only by the desktop's; DESKTOP_ONLY and WEB_ONLY files
# (paths from the project's root) drop out of the other build.

set_property(GLOBAL PROPERTY KENO_LAYER_TABLE "")

add_library(keno_warnings INTERFACE)
target_compile_options(keno_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror
  # GCC 12 at -O2 and above reports std::string concatenation as overlapping memcpy (a known
  # false positive of its -Wrestrict); everything else stays an error.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

function(keno_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "WEB;DESKTOP" "KIND;TARGET"
                        "FOLDERS;USES;EXCLUDE;DESKTOP_ONLY;WEB_ONLY;LIBRARIES;SOURCES")
  if(NOT L_KIND)
    set(L_KIND library)
  endif()
  if(NOT L_TARGET)
    set(L_TARGET keno_${name})
  endif()
  string(JOIN "," folders ${L_FOLDERS})
  string(JOIN "," uses ${L_USES})
  set_property(GLOBAL APPEND_STRING PROPERTY KENO_LAYER_TABLE "${name}|${folders}|${uses}\n")
  set_property(GLOBAL PROPERTY KENO_LAYER_${name}_TARGET ${L_TARGET})

  if(L_KIND STREQUAL "checked" OR (L_WEB AND NOT EMSCRIPTEN) OR (L_DESKTOP AND EMSCRIPTEN))
    return()
  endif()
  if((L_KIND STREQUAL "tests" OR name MATCHES "^test_") AND NOT KENO_TESTS)
    return()
  endif()

  set(sources ${L_SOURCES})
  foreach(folder IN LISTS L_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${KENO_ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(dropped ${L_EXCLUDE})
  if(EMSCRIPTEN)
    list(APPEND dropped ${L_DESKTOP_ONLY})
  else()
    list(APPEND dropped ${L_WEB_ONLY})
  endif()
  foreach(file IN LISTS dropped)
    list(REMOVE_ITEM sources ${KENO_ROOT}/${file})
  endforeach()

  set(linked)
  foreach(use IN LISTS L_USES)
    get_property(target GLOBAL PROPERTY KENO_LAYER_${use}_TARGET)
    if(TARGET ${target})
      list(APPEND linked ${target})
    endif()
  endforeach()

  if(L_KIND STREQUAL "headers")
    add_library(${L_TARGET} INTERFACE)
    target_link_libraries(${L_TARGET} INTERFACE ${linked} ${L_LIBRARIES})
    target_include_directories(${L_TARGET} INTERFACE ${KENO_ROOT})
    return()
  elseif(L_KIND STREQUAL "library")
    add_library(${L_TARGET} STATIC ${sources})
    target_link_libraries(${L_TARGET} PUBLIC keno_warnings ${linked} ${L_LIBRARIES})
  elseif(L_KIND STREQUAL "program")
    add_executable(${L_TARGET} ${sources})
    target_link_libraries(${L_TARGET} PRIVATE keno_warnings ${linked} ${L_LIBRARIES})
  elseif(L_KIND STREQUAL "tests")
    add_executable(${L_TARGET} ${sources})
    set_target_properties(${L_TARGET} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${L_TARGET} PRIVATE keno_warnings ${linked} ${L_LIBRARIES}
                                              GTest::gtest GTest::gtest_main)
    keno_discover_tests(${L_TARGET})
  else()
    message(FATAL_ERROR "keno_layer ${name}: no kind ${L_KIND}")
  endif()
  target_include_directories(${L_TARGET} PUBLIC ${KENO_ROOT})
endfunction()

# The table as cmake/check_layers.cmake reads it: one line a layer, NAME|FOLDERS|USES.
function(keno_write_layer_table file)
  get_property(table GLOBAL PROPERTY KENO_LAYER_TABLE)
  file(WRITE ${file} "${table}")
endfunction()
