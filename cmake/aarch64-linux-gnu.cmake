# Builds for 64-bit Arm Linux with Debian's cross compiler, against the arm64 libraries of a multiarch system, and
# runs what it builds (the resource maker, the tests) under the user-mode emulator. scripts/arm64.sh installs all three.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The programs load the arm64 C library of the multiarch system with its own loader. The cross compiler's folder holds
# another build of both, and a loader of one build with the library of the other hangs the first thread that is started;
# the prefix of "/" keeps the emulator from looking there even when QEMU_LD_PREFIX says so.
find_program(VELMO_ARM_EMULATOR qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMO_ARM_EMULATOR} -L /)

# The host's tools, the target's headers and libraries; the target's own libraries live in the same tree as the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
