# Every target is "all the .cpp files of these folders", so adding a file needs no edit here.

function(tolm_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tolm_library(<name> FOLDERS <folder>... [USES <library>...] [HIDES <library>...])
# Users of the library see what it USES; what it HIDES is its own business.
function(tolm_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;HIDES")
  tolm_sources(sources ${arg_FOLDERS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
  if(NOT name STREQUAL "tolm_platform")
    target_precompile_headers(${name} REUSE_FROM tolm_platform)
  endif()
endfunction()
