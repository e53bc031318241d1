# The executables: the game, the editor, the test driver, the tests and the benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)
enable_testing()

# Programs look for these two beside themselves, as they do when installed.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/assets)

function(add_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROGRAM_SOURCES})
    if(sources)
        add_executable(${name} ${sources})
        # A layer that is linked directly would bring its objects twice.
        add_library(${name}_libraries INTERFACE)
        target_link_libraries(${name}_libraries INTERFACE ${PROGRAM_LIBRARIES})
        target_link_libraries(${name} PRIVATE ${name}_libraries)
        add_dependencies(${name} assets)
    endif()
endfunction()

# What the tests share: fixtures, and the driver behind build/playtest.
file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests src)
target_link_libraries(test_support PUBLIC common_libraries GTest::gmock)
target_precompile_headers(test_support PRIVATE ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

add_program(engine_tests SOURCES tests/engine/*.cpp tests/platform/*.cpp
            LIBRARIES platform test_support GTest::gtest_main PkgConfig::HTTPLIB)
add_program(game_tests
            SOURCES tests/core/*.cpp tests/data/*.cpp tests/services/*.cpp tests/battle/*.cpp tests/shell/*.cpp
                    tests/hangar/*.cpp tests/economy/*.cpp tests/live/*.cpp tests/tools/*.cpp tests/app/*.cpp
            LIBRARIES app editor test_support GTest::gtest_main PkgConfig::HTTPLIB)
foreach(tests engine_tests game_tests)
    if(TARGET ${tests})
        target_precompile_headers(${tests} REUSE_FROM test_support)
        gtest_discover_tests(${tests} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endforeach()

add_program(bench SOURCES bench/*.cpp LIBRARIES app engine_libraries benchmark::benchmark_main)
