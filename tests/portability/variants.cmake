# The platforms the whole-run cases also run on, one
# calculator_test_variant() entry each (TestVariants.cmake says what each
# argument does); each has its Debian packages in
# packaging/debian-packages.txt, as the group variant_NAME.
#   libcxx         Clang with libc++, the standard library of macOS and FreeBSD
#   unsigned-char  char unsigned, as on ARM and PowerPC
#   powerpc        32-bit big-endian, with its .deb; run under qemu with the
#                  cross compiler's C library
#   i686           32-bit x86, static, run natively
#   windows        64-bit Windows (mingw-w64), under wine
calculator_test_variant(libcxx
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
        -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++)
calculator_test_variant(unsigned-char CMAKE_ARGS -DCMAKE_CXX_FLAGS=-funsigned-char)
calculator_test_variant(powerpc
    TOOLCHAIN powerpc-linux-gnu DEB powerpc RUNNER qemu-ppc-static -L /usr/powerpc-linux-gnu)
calculator_test_variant(i686
    TOOLCHAIN i686-linux-gnu CMAKE_ARGS -DCALCULATOR_STATIC=ON)
calculator_test_variant(windows
    TOOLCHAIN mingw-w64-x86_64 WINDOWS)
