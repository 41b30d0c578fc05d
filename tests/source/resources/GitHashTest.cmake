# Runs the build-record generator against scratch folders and repositories.
#
#   cmake -DGENERATOR=<cmake/GitHash.cmake> -DWORK_DIR=<scratch folder> -P GitHashTest.cmake
#
# The scratch folder lies inside the build tree, which may itself be inside a
# checkout; the ceiling keeps git from finding that enclosing repository.

cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(ENV{GIT_CEILING_DIRECTORIES} ${WORK_DIR})
# The tester's own git settings (hooks, signing, templates) must not matter.
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
set(ENV{HOME} ${WORK_DIR})
find_program(GIT git REQUIRED)

function(git directory)
    execute_process(COMMAND ${GIT} -c user.name=Tester -c user.email=tester@example.invalid
                                   -c commit.gpgSign=false -c tag.gpgSign=false ${ARGN}
        WORKING_DIRECTORY ${directory}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE error
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "git ${ARGN} failed in ${directory}: ${error}")
    endif()
    set(git_output "${output}" PARENT_SCOPE)
endfunction()

# Generates the record for a tree and compares every field with the expected one.
function(expect_record label directory config branch sha1 tags dirty)
    set(header ${WORK_DIR}/${label}.h)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${directory} -DOUTPUT=${header}
                            "-DCONFIG_TEXT=${config}" -P ${GENERATOR}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "${label}: the generator failed")
        return()
    endif()

    set(shortSha1 "")
    if(sha1)
        string(SUBSTRING "${sha1}" 0 7 shortSha1)
    endif()
    string(REPLACE "\\" "\\\\" config "${config}")
    string(REPLACE "\"" "\\\"" config "${config}")

    file(READ ${header} text)
    foreach(field IN ITEMS branch sha1 shortSha1 tags config)
        set(line "inline constexpr const char* ${field} = \"${${field}}\";")
        string(FIND "${text}" "${line}" found)
        if(found EQUAL -1)
            message(SEND_ERROR "${label}: expected the line\n  ${line}\nin\n${text}")
        endif()
    endforeach()
    string(FIND "${text}" "inline constexpr bool dirty = ${dirty};" found)
    if(found EQUAL -1)
        message(SEND_ERROR "${label}: expected dirty = ${dirty} in\n${text}")
    endif()
endfunction()

# A plain folder: no checkout.
set(plain ${WORK_DIR}/plain)
file(MAKE_DIRECTORY ${plain})
file(WRITE ${plain}/file.txt "text\n")

# A repository on a branch with two tags on its commit.
set(repo ${WORK_DIR}/repo)
file(MAKE_DIRECTORY ${repo})
git(${repo} init --quiet)
git(${repo} symbolic-ref HEAD refs/heads/feature/record)
file(WRITE ${repo}/file.txt "text\n")
git(${repo} add file.txt)
git(${repo} commit --quiet -m "First")
git(${repo} tag v1.0.1)
git(${repo} tag -a -m "Release" release)
git(${repo} rev-parse HEAD)
set(commit ${git_output})

# A linked worktree (its .git is a file) on a detached head of a second commit.
file(APPEND ${repo}/file.txt "more\n")
git(${repo} commit --quiet -a -m "Second")
git(${repo} rev-parse HEAD)
set(second ${git_output})
set(linked ${WORK_DIR}/linked)
git(${repo} worktree add --quiet --detach ${linked} HEAD)
git(${repo} reset --quiet --hard ${commit})

#             label          tree       config        branch          sha1       tags                dirty
expect_record(plain          ${plain}   ""            ""              ""         ""                  false)
expect_record(plainConfig    ${plain}   "nightly"     ""              ""         ""                  false)
expect_record(clean          ${repo}    ""            feature/record  ${commit}  "release v1.0.1"    false)
expect_record(linkedWorktree ${linked}  ""            ""              ${second}  ""                  false)
expect_record(quotedConfig   ${repo}    "a \"b\" c\\d" feature/record ${commit}  "release v1.0.1"    false)

# Untracked files leave the tree clean; a changed tracked file makes it dirty.
file(WRITE ${repo}/untracked.txt "new\n")
expect_record(untracked      ${repo}    ""            feature/record  ${commit}  "release v1.0.1"    false)
file(APPEND ${repo}/file.txt "changed\n")
expect_record(dirty          ${repo}    ""            feature/record  ${commit}  "release v1.0.1"    true)
file(APPEND ${linked}/file.txt "changed\n")
expect_record(dirtyWorktree  ${linked}  ""            ""              ${second}  ""                  true)
