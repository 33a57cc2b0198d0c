# Read by cpack once for each generator: the components that go into its
# package (see CPackSettings.cmake), and the time its entries carry.
if(CPACK_SOURCE_INSTALLED_DIRECTORIES)
    message(FATAL_ERROR "The source release is made from the committed files by "
        "packaging/source-release, not by CPack's source package")
endif()
# The release time in seconds since 1970, as GNU date reads CHANGELOG's
# date, where the builder gives no SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND date -d "${CPACK_CALCULATOR_RELEASE_TIME}" +%s
        OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE date_status)
    if(NOT date_status EQUAL 0 OR NOT release_epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "GNU date cannot read the release time \"${CPACK_CALCULATOR_RELEASE_TIME}\": "
            "set SOURCE_DATE_EPOCH")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${release_epoch})
endif()
# A zip entry's time is the local time of the builder: made in UTC, it is
# the same wherever the zip is made.
set(ENV{TZ} UTC0)
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL program manual debian)
    # Without these CPack stops with a message naming no package, or makes a
    # .deb without its dependencies; dpkg-deb packs it (CPackPostBuild.cmake).
    set(needed file dpkg-deb)
    if(CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
        list(APPEND needed dpkg-shlibdeps)
    endif()
    # Debian's name of the architecture the program is built for: asked
    # each time, so that a tool installed after configuring is found, and
    # never guessed from the machine CPack runs on.
    list(APPEND needed dpkg-architecture)
    foreach(program IN LISTS needed)
        find_program(CALCULATOR_${program}_COMMAND ${program} NO_CACHE)
        if(NOT CALCULATOR_${program}_COMMAND)
            message(FATAL_ERROR "Making the .deb needs ${program}: on Debian, "
                "apt-get install ${CPACK_CALCULATOR_PACKAGES_DEB}")
        endif()
    endforeach()
    if(NOT CPACK_CALCULATOR_TARGET_TRIPLET)
        message(FATAL_ERROR "The compiler did not name the machine it builds for (-dumpmachine)")
    endif()
    execute_process(
        COMMAND ${CALCULATOR_dpkg-architecture_COMMAND} -t ${CPACK_CALCULATOR_TARGET_TRIPLET}
            -qDEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE architecture_status ERROR_VARIABLE architecture_error)
    if(NOT architecture_status EQUAL 0 OR NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
        message(FATAL_ERROR "dpkg-architecture knows no Debian architecture for "
            "${CPACK_CALCULATOR_TARGET_TRIPLET}: ${architecture_error}")
    endif()
elseif(CPACK_GENERATOR STREQUAL "RPM")
    set(CPACK_COMPONENTS_ALL program manual notices)
    find_program(CALCULATOR_rpmbuild_COMMAND rpmbuild NO_CACHE)
    if(NOT CALCULATOR_rpmbuild_COMMAND)
        message(FATAL_ERROR "Making the .rpm needs rpmbuild: on Debian, "
            "apt-get install ${CPACK_CALCULATOR_PACKAGES_RPM}")
    endif()
else()
    set(CPACK_COMPONENTS_ALL program manual notices)
    # Archives unpack into one folder named after the package.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
