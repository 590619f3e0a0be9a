# Cross build for arm64 Linux (phones that run a Debian-based system) on an x86-64 Debian host:
# Debian's cross compilers, the arm64 libraries in a Debian root (MH_SYSROOT, by default the one
# `./run test-arm64` makes) and the host's Qt code generators, which must be of the same Qt
# version as the root's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT MH_SYSROOT)
    set(MH_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build-arm64/root")
endif()
get_filename_component(MH_SYSROOT "${MH_SYSROOT}" ABSOLUTE)
# try_compile reads this file again in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MH_SYSROOT)

set(CMAKE_SYSROOT "${MH_SYSROOT}")
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH "${MH_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake")

# ctest starts the tests through qemu-user with the root's dynamic loader and libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L "${MH_SYSROOT}")

# Qt finds its code generators on the host by itself, but the translation tools' package would be
# the root's, whose programs are arm64 ones.
set(Qt6LinguistTools_DIR "${QT_HOST_PATH_CMAKE_DIR}/Qt6LinguistTools" CACHE PATH "")
