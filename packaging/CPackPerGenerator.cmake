# Read by cpack once for each generator: the components that go into its
# package (see CPackSettings.cmake), and the time its entries carry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_CALCULATOR_SOURCE_DATE_EPOCH})
endif()
# A zip entry's time is the local time of the builder: made in UTC, it is
# the same wherever the zip is made.
set(ENV{TZ} UTC0)
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL program manual debian)
    # Without these CPack stops with a message naming no package, or makes a
    # .deb without its dependencies.
    set(needed file)
    if(CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
        list(APPEND needed dpkg-shlibdeps)
    endif()
    foreach(program IN LISTS needed)
        find_program(CALCULATOR_${program}_COMMAND ${program})
        if(NOT CALCULATOR_${program}_COMMAND)
            message(FATAL_ERROR "Making the .deb needs ${program}: on Debian, "
                "apt-get install file dpkg-dev")
        endif()
    endforeach()
else()
    set(CPACK_COMPONENTS_ALL program manual notices)
    # Archives unpack into one folder named after the package.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
