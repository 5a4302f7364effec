# How a folder becomes a target.

# Every source below a folder, with files added later noticed by the next build.
function(velmo_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A precompiled header that other targets reuse.
function(velmo_precompiled name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <stdexcept> <string> <unordered_map> <vector> <fmt/format.h> ${ARGN})
endfunction()

# The library of src/<name>; the further arguments are what it links.
function(velmo_library name)
    velmo_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    # Programs have sources of their own: their main, and the sound synthesis that only the build runs.
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$|/content/sounds/")
    add_library(velmo-${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/velmo-precompiled.cpp)
    target_include_directories(velmo-${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velmo-${name} ${ARGN})
    target_precompile_headers(velmo-${name} REUSE_FROM velmo-precompiled)
endfunction()
