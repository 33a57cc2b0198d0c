# Run by cpack once it has installed the files into its staging folder, and
# before it packs them (CPACK_PRE_BUILD_SCRIPTS). CPack of CMake 3.25 makes
# the folders there with the builder's umask, and every package takes their
# modes: under umask 077, folders of mode 700 that only root could enter.
# Each gets 755, as the folders of a system's own packages have.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS staged)
    if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
        file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
