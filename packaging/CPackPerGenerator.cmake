# Read by cpack once for each generator: the components that go into its
# package (CMakeLists.txt lists them), the tools it needs and the time its
# entries carry.
if(CPACK_SOURCE_INSTALLED_DIRECTORIES)
    message(FATAL_ERROR "The source release is made by packaging/source-release, not by CPack")
endif()
# The release time (CHANGELOG) as GNU date reads it, where the builder
# gives no SOURCE_DATE_EPOCH; a zip's entries carry local time: UTC.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND date -d "${CPACK_CALCULATOR_RELEASE_TIME}" +%s
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "GNU date cannot read the release time "
            "\"${CPACK_CALCULATOR_RELEASE_TIME}\": set SOURCE_DATE_EPOCH")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(ENV{TZ} UTC0)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/NeedPrograms.cmake)
set(making "Making the ${CPACK_GENERATOR} package")

set(CPACK_COMPONENTS_ALL program manual notices)
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL program manual debian)
    calculator_need_programs("${making}" "${CPACK_CALCULATOR_PACKAGES_DEB}"
        file dpkg-deb dpkg-architecture)
    if(CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
        calculator_need_programs("${making}" "${CPACK_CALCULATOR_PACKAGES_DEB}" dpkg-shlibdeps)
    endif()
    # Debian's name of the machine the program is built for, which in a
    # cross build is not the one CPack runs on.
    execute_process(COMMAND dpkg-architecture -t ${CPACK_CALCULATOR_TARGET_TRIPLET} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE error)
    if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
        message(FATAL_ERROR "No Debian architecture for \"${CPACK_CALCULATOR_TARGET_TRIPLET}\" "
            "(the compiler's -dumpmachine): ${error}")
    endif()
elseif(CPACK_GENERATOR STREQUAL "RPM")
    calculator_need_programs("${making}" "${CPACK_CALCULATOR_PACKAGES_RPM}" rpmbuild)
    # Its build folder carries rpm's form of the version too: rpm before
    # 4.20.1 reads that folder's name as a regular expression.
    string(REPLACE "${CPACK_PACKAGE_VERSION}" "${CPACK_RPM_PACKAGE_VERSION}"
        CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}")
else()
    calculator_need_programs("${making}" "${CPACK_CALCULATOR_PACKAGES_ARCHIVE}" python3)
    # Archives unpack into one folder named after the package.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
