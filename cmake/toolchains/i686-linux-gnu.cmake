# Cross-compiles for 32-bit x86 Linux with Debian's cross compiler (package
# g++-i686-linux-gnu):
#   cmake -S . -B build-i686 --toolchain cmake/toolchains/i686-linux-gnu.cmake -DCALCULATOR_STATIC=ON
# Linked statically, the program runs without the target's libraries
# installed: it runs here natively on x86-64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
