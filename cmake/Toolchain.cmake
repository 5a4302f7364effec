# Language level, warnings, sanitizers and the tools that keep the build quick.

option(VELMO_WERROR "Treat warnings as errors" OFF)
option(VELMO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Without contraction, results do not depend on whether the processor has fused multiply-add.
add_compile_options(-ffp-contract=off -fno-math-errno -Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's own inlined code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
# SDL brings this definition along, and a precompiled header serves only sources whose definitions match its own.
add_compile_definitions(_REENTRANT)
if(VELMO_WERROR)
    add_compile_options(-Werror)
endif()

if(VELMO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness is what ccache needs to cache sources that use a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    if(CMAKE_CROSSCOMPILING)
        # A cross compiler looks for ld.mold only among its own programs, so it is given a folder that holds one.
        file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/linker)
        file(CREATE_LINK ${MOLD} ${CMAKE_BINARY_DIR}/linker/ld.mold SYMBOLIC)
        add_link_options(-B${CMAKE_BINARY_DIR}/linker)
    endif()
    add_link_options(-fuse-ld=mold)
endif()
