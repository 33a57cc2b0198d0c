# The release is described once, by the top entry of CHANGELOG (Debian's
# changelog format): its version must be the one project() gives, and its
# date, as YYYY-MM-DD, becomes CALCULATOR_RELEASE_DATE for the manual pages.
# The time of its trailer line, as date -R writes it, is
# CALCULATOR_RELEASE_TIME: the packaging steps turn it into seconds since
# 1970 (date -d), the time stamp of every file in the packages.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG changelog_lines)
list(GET changelog_lines 0 heading)
if(NOT heading MATCHES "^calculator \\(([^)]+)\\)")
    message(FATAL_ERROR "CHANGELOG does not start with an entry \"calculator (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
        "CHANGELOG's top entry is version ${CMAKE_MATCH_1}, project() says ${PROJECT_VERSION}")
endif()

set(CALCULATOR_RELEASE_TIME "")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- .*  ([A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [+-][0-9][0-9][0-9][0-9])$")
        set(CALCULATOR_RELEASE_TIME "${CMAKE_MATCH_1}")
        break()
    endif()
endforeach()
if(NOT CALCULATOR_RELEASE_TIME)
    message(FATAL_ERROR "CHANGELOG's top entry has no \" -- NAME <MAIL>  DATE\" line "
        "with a date as date -R writes it")
endif()
set(day ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_4})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_3} month_index)
if(month_index LESS 0)
    message(FATAL_ERROR "CHANGELOG's top entry is dated in a month named ${CMAKE_MATCH_3}")
endif()
math(EXPR month "${month_index} + 1")
foreach(part IN ITEMS day month)
    string(LENGTH "${${part}}" length)
    if(length EQUAL 1)
        set(${part} "0${${part}}")
    endif()
endforeach()
set(CALCULATOR_RELEASE_DATE ${year}-${month}-${day})

# Writes CHANGELOG's entries to OUTPUT in the form of an .rpm's %changelog:
#   * Sun Dec 20 2026 NAME <MAIL> - VERSION-1
#   - an item's first line
#     and the lines that go on with it
function(calculator_rpm_changelog changelog output)
    file(STRINGS ${changelog} lines)
    set(text "")
    set(items "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^calculator \\(([^)]+)\\)")
            set(version ${CMAKE_MATCH_1})
        elseif(line MATCHES "^  \\* (.*)$")
            string(APPEND items "- ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^    (.*)$")
            string(APPEND items "  ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^ -- (.*>)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
            string(APPEND text "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} "
                "${CMAKE_MATCH_5} ${CMAKE_MATCH_1} - ${version}-1\n${items}\n")
            set(items "")
        endif()
    endforeach()
    string(STRIP "${text}" text)
    file(WRITE ${output} "${text}\n")
endfunction()
