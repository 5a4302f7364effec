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

# The resources that are made by code. Their program compiles its few sources itself instead of linking the content
# library, so that it does not wait for the vehicles and the city, or run again when they change.
velmo_sources(sounds src/content/sounds)
add_executable(velmo-assets src/content/AssetsMain.cpp src/content/DefaultInputMap.cpp ${sounds})
target_link_libraries(velmo-assets PRIVATE velmo-inputs)
target_precompile_headers(velmo-assets REUSE_FROM velmo-precompiled)

# The sound that is written last stands for all of them.
set(generated ${VELMO_RESOURCES}/Settings/InputsManager_Data.bytes ${VELMO_RESOURCES}/Audio/SFX/siren-yelp.wav)
add_custom_command(
    OUTPUT ${generated}
    COMMAND velmo-assets ${VELMO_RESOURCES}
    DEPENDS velmo-assets
    COMMENT "Generating resources")
list(APPEND resources ${generated})

add_custom_target(velmo-resources ALL DEPENDS ${resources})
