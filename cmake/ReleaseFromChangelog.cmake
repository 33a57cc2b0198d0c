# The release is described once, by the top entry of CHANGELOG (Debian's
# format), of project()'s version: its time, as date -R writes it, is
# CALCULATOR_RELEASE_TIME, that of every file in the packages; its date
# CALCULATOR_RELEASE_DATE (YYYY-MM-DD), the manual pages'.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG changelog_lines)
list(GET changelog_lines 0 heading)
if(NOT heading MATCHES "^calculator \\(([^)]+)\\)")
    message(FATAL_ERROR "CHANGELOG does not start with an entry \"calculator (VERSION) ...\"")
elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
        "CHANGELOG's top entry is version ${CMAKE_MATCH_1}, project() says ${PROJECT_VERSION}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(JOIN months "|" month_pattern)
set(date_pattern "([A-Z][a-z][a-z]), ([0-9]+) (${month_pattern}) ([0-9][0-9][0-9][0-9])")
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 trailer)
if(NOT trailer MATCHES "  (${date_pattern} [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [+-][0-9]+)$")
    message(FATAL_ERROR "CHANGELOG's top entry has no \" -- NAME <MAIL>  DATE\" line "
        "with a date as date -R writes it")
endif()
set(CALCULATOR_RELEASE_TIME "${CMAKE_MATCH_1}")
set(year ${CMAKE_MATCH_5})
set(day ${CMAKE_MATCH_3})
list(FIND months ${CMAKE_MATCH_4} month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(CALCULATOR_RELEASE_DATE ${year}-${month}-${day})

# The tree's release name (packaging/source-release), which the packages
# and the manual pages carry: from the file release-name in a source
# release, from source-release in a git clone, which configures again after
# each commit or checkout; elsewhere the version.
set(CALCULATOR_RELEASE_NAME ${PROJECT_VERSION})
if(EXISTS ${PROJECT_SOURCE_DIR}/release-name)
    file(STRINGS ${PROJECT_SOURCE_DIR}/release-name CALCULATOR_RELEASE_NAME LIMIT_COUNT 1)
elseif(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND bash packaging/source-release --name
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE status
        OUTPUT_VARIABLE CALCULATOR_RELEASE_NAME OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND git rev-parse --absolute-git-dir WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(git_dir AND EXISTS ${git_dir}/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
    if(NOT status EQUAL 0)
        message(WARNING "packaging/source-release --name failed: the packages carry the version alone")
        set(CALCULATOR_RELEASE_NAME ${PROJECT_VERSION})
    endif()
endif()
if(NOT CALCULATOR_RELEASE_NAME MATCHES "^${PROJECT_VERSION}(\\+[0-9a-z.]+)?$")
    message(FATAL_ERROR "The release name \"${CALCULATOR_RELEASE_NAME}\" is not of version ${PROJECT_VERSION}")
endif()
message(STATUS "Release name: ${CALCULATOR_RELEASE_NAME}")

# Writes CHANGELOG's entries to OUTPUT as an .rpm's %changelog ("* Sun Dec
# 20 2026 NAME <MAIL> - VERSION-1", "- an item", "  its next line"). A
# later tree's package (PACKAGE_VERSION, rpm's form, is not the release's)
# gets an entry of its own on top, dated as the release, as rpmlint asks.
function(calculator_rpm_changelog changelog output package_version)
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
        elseif(line MATCHES "^ -- (.*>)  ${date_pattern} ")
            string(APPEND text "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} "
                "${CMAKE_MATCH_5} ${CMAKE_MATCH_1} - ${version}-1\n${items}\n")
            set(items "")
        endif()
    endforeach()
    if(NOT package_version STREQUAL PROJECT_VERSION)
        string(REGEX MATCH "^[^\n]* - " heading "${text}")
        string(PREPEND text "${heading}${package_version}-1\n"
            "- The tree ${package_version}, after the release of ${PROJECT_VERSION}.\n\n")
    endif()
    string(STRIP "${text}" text)
    file(WRITE ${output} "${text}\n")
endfunction()
