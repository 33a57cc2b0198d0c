# Packages: `cpack` in a build folder, or `cmake --build BUILD --target package`.
# Linux: a .deb and a .tar.gz; the Windows cross build: a .zip.
set(CPACK_PACKAGE_NAME calculator)
set(CPACK_PACKAGE_VENDOR "calculator developers")
set(CPACK_PACKAGE_CONTACT "calculator developers <calculator@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Asks in German for one expression of two whole numbers and an operator, "
    "evaluates it in 32-bit signed arithmetic with a trace of each step, "
    "prints the result and waits for Enter.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win64)
else()
    set(CPACK_GENERATOR DEB TGZ)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    # A static executable needs no shared libraries; a dynamic one gets its
    # dependencies worked out by dpkg-shlibdeps.
    if(CALCULATOR_LINKED_STATICALLY)
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    else()
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
endif()

include(CPack)
