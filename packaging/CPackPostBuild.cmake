# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS).
# CPack gives the three members of a .deb's ar archive (debian-binary,
# control.tar.gz, data.tar.gz) the modes its files got on disk, so they
# vary with the umask of whoever builds; here each gets 100644, the mode
# dpkg-deb writes. An ar member's header is ASCII: 16 bytes of name, 12 of
# time, 6 of owner, 6 of group, 8 of mode, 10 of size, 2 of end; the
# member follows, padded to an even size.
set(fixed_mode "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE ${package} package_size)
    set(mode_file ${package}.mode)
    file(WRITE ${mode_file} "${fixed_mode}")
    set(position 8)
    while(position LESS package_size)
        file(READ ${package} header OFFSET ${position} LIMIT 60)
        string(SUBSTRING "${header}" 40 8 mode)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no ar member header at byte ${position}")
        endif()
        if(NOT mode STREQUAL fixed_mode)
            math(EXPR mode_position "${position} + 40")
            execute_process(
                COMMAND dd of=${package} bs=1 seek=${mode_position} conv=notrunc
                INPUT_FILE ${mode_file}
                OUTPUT_QUIET ERROR_VARIABLE dd_report
                RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "${package}: cannot set the mode of an ar member: ${dd_report}")
            endif()
        endif()
        math(EXPR position "${position} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
    file(REMOVE ${mode_file})
endforeach()
