# Every header of engine/, game/ and server/ compiles on its own.
#
# Each header gets a generated translation unit that includes only that header (twice, so a missing
# #pragma once shows as well). A module's units build into the object library <module>_headers with
# the module's own include paths, definitions, options and libraries, as part of the normal build, so
# a header that lacks an include fails the build at that header. lumar_header_check is the target
# over all of them; the CTest test of label headers (tests/CMakeLists.txt) builds it.

add_custom_target(lumar_header_check)

# Called at the end of the module's folder (deferred by lumar_module), when its libraries are known
# and their imported targets are in scope. Headers of a subfolder with a CMakeLists.txt of its own
# belong to that subfolder's module.
function(lumar_module_header_check module)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(units "")
  foreach(header IN LISTS headers)
    get_filename_component(folder ${header} DIRECTORY)
    set(own ON)
    while(NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      if(EXISTS ${folder}/CMakeLists.txt)
        set(own OFF)
        break()
      endif()
      get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
    if(NOT own)
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    set(unit ${PROJECT_BINARY_DIR}/header-check/${relative}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n#include \"${relative}\"\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()
  if(NOT units)
    return()
  endif()

  add_library(${module}_headers OBJECT ${units})
  lumar_apply_warnings(${module}_headers)
  get_target_property(libraries ${module} LINK_LIBRARIES)
  if(NOT libraries)
    set(libraries "")
  endif()
  target_link_libraries(${module}_headers PRIVATE ${module} ${libraries})
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    get_target_property(values ${module} ${property})
    if(values)
      set_property(TARGET ${module}_headers APPEND PROPERTY ${property} ${values})
    endif()
  endforeach()
  add_dependencies(lumar_header_check ${module}_headers)
endfunction()
