# The programs look for their assets in ../share/tolm, in the build folder as when installed.

set(TOLM_ASSETS_DIR ${PROJECT_BINARY_DIR}/share/tolm)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset IN LISTS assets)
  add_custom_command(
    OUTPUT ${TOLM_ASSETS_DIR}/${asset}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset} ${TOLM_ASSETS_DIR}/${asset}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/${asset}
    COMMENT "Copying ${asset}")
endforeach()
list(TRANSFORM assets PREPEND ${TOLM_ASSETS_DIR}/)
add_custom_target(assets ALL DEPENDS ${assets})
