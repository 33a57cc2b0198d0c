# The platforms the whole-run cases also run on, one
# calculator_test_variant() entry each (TestVariants.cmake says what each
# argument does). cmake/DebianPackages.cmake reads their PACKAGES too.
#   libcxx         Clang with libc++, the standard library of macOS and FreeBSD
#   unsigned-char  char unsigned, as on ARM and PowerPC
#   powerpc        32-bit big-endian, with its .deb; run under qemu with the
#                  cross compiler's C library
#   i686           32-bit x86, static, run natively
#   windows        64-bit Windows (mingw-w64), under wine
calculator_test_variant(libcxx PACKAGES clang libc++-dev libc++abi-dev
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
        -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++)
calculator_test_variant(unsigned-char PACKAGES g++ CMAKE_ARGS -DCMAKE_CXX_FLAGS=-funsigned-char)
calculator_test_variant(powerpc PACKAGES g++-powerpc-linux-gnu qemu-user-static
    TOOLCHAIN powerpc-linux-gnu DEB powerpc RUNNER qemu-ppc-static -L /usr/powerpc-linux-gnu)
calculator_test_variant(i686 PACKAGES g++-i686-linux-gnu
    TOOLCHAIN i686-linux-gnu CMAKE_ARGS -DCALCULATOR_STATIC=ON)
calculator_test_variant(windows PACKAGES g++-mingw-w64-x86-64 wine wine64
    TOOLCHAIN mingw-w64-x86_64 WINDOWS)
