# Read by cpack once for each generator: the components that go into its
# package (see CPackSettings.cmake).
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL program manual debian)
else()
    set(CPACK_COMPONENTS_ALL program manual notices)
    # Archives unpack into one folder named after the package.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
