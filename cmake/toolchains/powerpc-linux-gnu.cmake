# Cross-compiles for 32-bit big-endian PowerPC Linux with Debian's cross compiler (package
# g++-powerpc-linux-gnu):
#   cmake -S . -B build-powerpc --toolchain cmake/toolchains/powerpc-linux-gnu.cmake
# Linked dynamically, as its .deb needs, the program runs here under
# qemu-ppc-static with the cross compiler's C library
# (-L /usr/powerpc-linux-gnu).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)

set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/powerpc-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
