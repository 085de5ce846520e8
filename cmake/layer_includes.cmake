# pool_check_layer_includes(<target> <rule> <files>...): before <target>
# builds, checks the includes of <files> against <rule> (see
# check_layer_includes.cmake); a forbidden include fails the build and names
# the file.
function(pool_check_layer_includes target rule)
  set(name ${target}_${rule}_includes)
  set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${ARGN}" -DRULE=${rule}
            -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DSTAMP=${stamp} -P ${script}
    DEPENDS ${ARGN} ${script} ${PROJECT_SOURCE_DIR}/cmake/include_floors.cmake
    COMMENT "Checking the includes of ${target} (${rule} rule)"
    VERBATIM)
  add_custom_target(${name} DEPENDS ${stamp})
  add_dependencies(${target} ${name})
endfunction()
