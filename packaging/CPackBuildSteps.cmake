# Run by cpack twice: once it has installed the files into its staging
# folder (CPACK_PRE_BUILD_SCRIPTS), and once it has made the packages
# (CPACK_POST_BUILD_SCRIPTS, which get CPACK_PACKAGE_FILES). CPack of
# CMake 3.25 takes modes from the builder's umask, so that the same tree
# would give other packages under another one: the staged folders get
# 755, and each .deb is packed again by dpkg-deb with the modes, owners
# and times (SOURCE_DATE_EPOCH) Debian's own tools give a .deb. It also
# records the builder as the owner of an archive's entries: root-owned
# makes root their owner.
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
