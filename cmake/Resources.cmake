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

# The interface's fonts are the system's.
foreach(font DejaVuSans DejaVuSans-Bold)
    find_file(${font}_FILE ${font}.ttf REQUIRED
        PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu dejavu dejavu-sans-fonts TTF truetype)
    add_custom_command(
        OUTPUT ${VELMO_RESOURCES}/Fonts/${font}.ttf
        COMMAND ${CMAKE_COMMAND} -E copy ${${font}_FILE} ${VELMO_RESOURCES}/Fonts/${font}.ttf
        DEPENDS ${${font}_FILE}
        COMMENT "Copying resources/Fonts/${font}.ttf")
    list(APPEND resources ${VELMO_RESOURCES}/Fonts/${font}.ttf)
endforeach()

add_custom_target(velmo-resources ALL DEPENDS ${resources})
