# Writes the build record header for a source tree.
#
#   cmake -DSOURCE_DIR=<tree> -DOUTPUT=<header> [-DCONFIG_TEXT=<text>] -P GitHash.cmake
#
# In a git checkout (a repository or a linked worktree, whose .git is a file)
# it records the branch, the commit, its tags and whether tracked files have
# uncommitted changes. Anywhere else, or without git, every text is empty and
# dirty is false. The header is only rewritten when its content changes.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR OR NOT OUTPUT)
    message(FATAL_ERROR "GitHash.cmake needs SOURCE_DIR and OUTPUT")
endif()

find_program(GIT_EXECUTABLE git)

# Runs git in the source tree; the output, or empty text when git fails.
function(git_output variable)
    set(${variable} "" PARENT_SCOPE)
    if(NOT GIT_EXECUTABLE)
        return()
    endif()
    # No optional locks: refreshing the index here must never collide with a
    # git command running in the same tree while the build goes on.
    execute_process(COMMAND ${GIT_EXECUTABLE} --no-optional-locks -C ${SOURCE_DIR} ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_QUIET
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(result EQUAL 0)
        set(${variable} "${output}" PARENT_SCOPE)
    endif()
endfunction()

# Text as the body of a C++ string literal.
function(as_literal variable text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REGEX REPLACE "[\r\n\t]+" " " text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(GIT_BRANCH "")
set(GIT_SHA1 "")
set(GIT_SHORT_SHA1 "")
set(GIT_TAGS "")
set(GIT_DIRTY false)

git_output(GIT_SHA1 rev-parse --verify --quiet HEAD^{commit})
if(GIT_SHA1)
    string(SUBSTRING "${GIT_SHA1}" 0 7 GIT_SHORT_SHA1)
    # Empty on a detached head, as a fresh CI checkout of a commit has.
    git_output(GIT_BRANCH symbolic-ref --quiet --short HEAD)
    git_output(GIT_TAGS tag --points-at HEAD)
    string(REGEX REPLACE "[\r\n]+" " " GIT_TAGS "${GIT_TAGS}")
    # Untracked files (a build folder inside the tree) do not make it dirty.
    git_output(changes status --porcelain --untracked-files=no)
    if(NOT changes STREQUAL "")
        set(GIT_DIRTY true)
    endif()
endif()

as_literal(GIT_BRANCH "${GIT_BRANCH}")
as_literal(GIT_TAGS "${GIT_TAGS}")
as_literal(GIT_CONFIG "${CONFIG_TEXT}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/GitHash.h.in ${OUTPUT} @ONLY)
