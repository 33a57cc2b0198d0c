# Cross-compiles for 32-bit big-endian PowerPC Linux with Debian's cross compiler (package
# g++-powerpc-linux-gnu):
#   cmake -S . -B build-powerpc --toolchain cmake/toolchains/powerpc-linux-gnu.cmake -DCALCULATOR_STATIC=ON
# Linked statically, the program runs without the target's libraries
# installed: it runs here under qemu-ppc-static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)

set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/powerpc-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
