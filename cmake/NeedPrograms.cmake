# calculator_need_programs(WHAT PACKAGES PROGRAM...): stops where a PROGRAM
# is missing, saying that WHAT needs it and naming the Debian PACKAGES
# that bring it; CMake's and CPack's own messages name none. Read by the
# configure step and by cpack (packaging/CPackPerGenerator.cmake).
function(calculator_need_programs what packages)
    foreach(program IN LISTS ARGN)
        find_program(found ${program} NO_CACHE)
        if(NOT found)
            message(FATAL_ERROR "${what} needs ${program}: on Debian, apt-get install ${packages}")
        endif()
        unset(found)
    endforeach()
endfunction()
