# Lays the game's resources beside the program.

set(VELMO_RESOURCES ${CMAKE_BINARY_DIR}/resources)

file(GLOB_RECURSE authored CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/resources/*)
foreach(file IN LISTS authored)
    add_custom_command(
        OUTPUT ${VELMO_RESOURCES}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/${file} ${VELMO_RESOURCES}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/${file}
        COMMENT "Copying resources/${file}")
    list(APPEND resources ${VELMO_RESOURCES}/${file})
endforeach()

add_custom_target(velmo-resources ALL DEPENDS ${resources})
