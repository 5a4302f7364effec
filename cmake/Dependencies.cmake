# The system's libraries. scripts/packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Utf8proc REQUIRED IMPORTED_TARGET libutf8proc)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_library(TINYEXR tinyexr REQUIRED)

if(VELMO_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
    pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
