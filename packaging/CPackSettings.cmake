# The packages, made by the presets (README.md); CPackPerGenerator.cmake
# picks each one's install components.
set(CALCULATOR_MAINTAINER "The calculator authors <calculator@example.org>"
    CACHE STRING "Maintainer named in the .deb and the .rpm: NAME <MAIL>")
set(CPACK_PACKAGE_NAME calculator)
set(CPACK_PACKAGE_VERSION ${CALCULATOR_RELEASE_NAME})
set(CPACK_PACKAGE_VENDOR "The calculator authors")
set(CPACK_PACKAGE_CONTACT "${CALCULATOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped by hand: each line is a line of the .deb's description, where
# lintian allows 80 characters.
file(READ ${PROJECT_SOURCE_DIR}/packaging/description CPACK_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPerGenerator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackBuildSteps.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackBuildSteps.cmake)
calculator_debian_packages(deb CPACK_CALCULATOR_PACKAGES_DEB)
calculator_debian_packages(rpm CPACK_CALCULATOR_PACKAGES_RPM)
calculator_debian_packages(archive CPACK_CALCULATOR_PACKAGES_ARCHIVE)
set(CPACK_CALCULATOR_RELEASE_TIME "${CALCULATOR_RELEASE_TIME}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win64)
else()
    set(CPACK_GENERATOR DEB TGZ)
    # The tarball holds an executable for one processor: its name says which.
    set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    # The machine the program is built for, as CPackPerGenerator.cmake
    # asks dpkg-architecture for Debian's name of it.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
        OUTPUT_VARIABLE CPACK_CALCULATOR_TARGET_TRIPLET OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # dpkg-shlibdeps reads only the libraries installed for the machine it
    # runs on: a cross build names the one library the program needs.
    if(CMAKE_CROSSCOMPILING AND NOT CALCULATOR_LINKED_STATICALLY)
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
    elseif(NOT CALCULATOR_LINKED_STATICALLY)
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()

    # The .rpm owns its own files and folders only, none of the system's.
    set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
    set(CPACK_RPM_PACKAGE_LICENSE MIT)
    set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
    # rpmlint wants a summary that does not repeat the package's name.
    set(CPACK_RPM_PACKAGE_SUMMARY "Console arithmetic on whole numbers with a trace of each step")
    set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
    set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/man /usr/share/man/man1 /usr/share/man/de /usr/share/man/de/man1)
    set(CPACK_RPM_USER_FILELIST
        "%doc /usr/share/doc/calculator/README.md" "%license /usr/share/doc/calculator/LICENSE")
    # A later tree's name as Fedora writes a snapshot: ^ for +.
    string(REPLACE "+" "^" CPACK_RPM_PACKAGE_VERSION ${CALCULATOR_RELEASE_NAME})
    calculator_rpm_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog
        ${CPACK_RPM_PACKAGE_VERSION})
    set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
    # The same bytes from every build: the release time as build time and
    # latest file time, one host name, and no build-id links (those belong
    # to a distribution's debug information packages).
    string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
        "%define packager ${CALCULATOR_MAINTAINER}"
        "%define use_source_date_epoch_as_buildtime 1"
        "%define clamp_mtime_to_source_date_epoch 1"
        "%define _buildhost reproducible"
        "%define _build_id_links none")
endif()
include(CPack)
