# Run by cpack once it has staged the files, and once it has made the
# packages (CPACK_PACKAGE_FILES). CPack takes the staged folders' modes
# from the builder's umask, which then changes the packages: the folders
# get 755, and dpkg-deb packs each .deb again with the modes, owners and
# times Debian's tools give. An archive's entries name the builder as
# owner: root-owned makes it root.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS staged)
    if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
        file(CHMOD "${entry}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
            GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        file(REMOVE_RECURSE ${package}.tree)
        execute_process(COMMAND dpkg-deb --raw-extract ${package} ${package}.tree
            COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${package}.tree ${package}
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE ${package}.tree)
    elseif(package MATCHES "\\.(tar\\.gz|zip)$")
        execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/root-owned ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
