# talv_add_library(<name> [EXCEPT <folder>] USES <libraries>...)
#
# A static library of every source file in and below the current folder.
function(talv_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX /${arg_EXCEPT}/)
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# talv_add_test(<folder> USES <libraries>...)
#
# A test program of every source file in and below tests/<folder>: "rules/ids" gives the target test_rules_ids.
function(talv_add_test folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" name test_${folder})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    # Optimising test code costs more time than it saves.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# talv_embed(<target> <file> AS <name> [MARK <mark>])
#
# Deflates the file at build time and adds it to the target as the constant <name>, which
# talv_2015/documents/documents.h must declare. With a mark, a text that identifies the file follows the stream.
function(talv_embed target file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "AS;MARK" "")
    cmake_path(ABSOLUTE_PATH file)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed.py)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${arg_AS}.cpp)
    add_custom_command(OUTPUT ${source} COMMAND python3 ${script} ${file} ${arg_AS} ${source} ${arg_MARK}
                       DEPENDS ${script} ${file} COMMENT "Embedding ${arg_AS}" VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
