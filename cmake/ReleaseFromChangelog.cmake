# The release is described once, by the top entry of CHANGELOG (Debian's
# changelog format): its version must be the one project() gives, and its
# date, as YYYY-MM-DD, becomes CALCULATOR_RELEASE_DATE for the manual pages;
# as seconds since 1970, CALCULATOR_SOURCE_DATE_EPOCH, the time stamp of
# every file in the packages.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG changelog_lines)
list(GET changelog_lines 0 heading)
if(NOT heading MATCHES "^calculator \\(([^)]+)\\)")
    message(FATAL_ERROR "CHANGELOG does not start with an entry \"calculator (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
        "CHANGELOG's top entry is version ${CMAKE_MATCH_1}, project() says ${PROJECT_VERSION}")
endif()

set(trailer "")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-][0-9][0-9])([0-9][0-9])$")
        set(trailer "${line}")
        break()
    endif()
endforeach()
if(NOT trailer)
    message(FATAL_ERROR "CHANGELOG's top entry has no \" -- NAME <MAIL>  DATE\" line "
        "with a date as date -R writes it")
endif()
set(day ${CMAKE_MATCH_1})
set(month_name ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(hours ${CMAKE_MATCH_4})
set(minutes ${CMAKE_MATCH_5})
set(seconds ${CMAKE_MATCH_6})
set(zone_hours ${CMAKE_MATCH_7})
set(zone_minutes ${CMAKE_MATCH_8})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month_index)
math(EXPR month "${month_index} + 1")

# Days since 1970-01-01 of the civil date, counted in 400-year eras that
# start on 1 March, so that a leap day ends its year.
if(month LESS_EQUAL 2)
    math(EXPR era_year "${year} - 1")
    math(EXPR day_of_year "(153 * (${month} + 9) + 2) / 5 + ${day} - 1")
else()
    set(era_year ${year})
    math(EXPR day_of_year "(153 * (${month} - 3) + 2) / 5 + ${day} - 1")
endif()
math(EXPR era "${era_year} / 400")
math(EXPR year_of_era "${era_year} - ${era} * 400")
math(EXPR days "${era} * 146097 + ${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100
    + ${day_of_year} - 719468")
# The zone offset's sign applies to its minutes too.
math(EXPR offset_minutes "${zone_hours} * 60")
if(zone_hours MATCHES "^-")
    math(EXPR offset_minutes "${offset_minutes} - ${zone_minutes}")
else()
    math(EXPR offset_minutes "${offset_minutes} + ${zone_minutes}")
endif()
math(EXPR CALCULATOR_SOURCE_DATE_EPOCH "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60
    + ${seconds} - ${offset_minutes} * 60")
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
