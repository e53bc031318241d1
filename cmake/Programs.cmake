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
        if(QUILLMERE_SANITIZE)
            target_sources(${name} PRIVATE tests/sanitizer/system_libraries.cpp)
            set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
        endif()
    endif()
endfunction()

add_program(quillmere SOURCES src/app/game_main.cpp LIBRARIES app)
add_program(quillmere-editor SOURCES src/app/editor_main.cpp LIBRARIES app editor)

# Debian keeps the programs of its games apart from the others; the content is found from either.
set(QUILLMERE_PROGRAMS_DIR games CACHE STRING "The folder of the installed programs, under the prefix")
install(TARGETS quillmere quillmere-editor DESTINATION ${QUILLMERE_PROGRAMS_DIR})
install(DIRECTORY content ${CMAKE_BINARY_DIR}/assets DESTINATION share/quillmere)

add_layer(driver ABOVE app)
file(GLOB driver_sources CONFIGURE_DEPENDS tests/playtest/*.cpp)
list(FILTER driver_sources EXCLUDE REGEX "main\\.cpp$")
target_sources(driver PRIVATE ${driver_sources})
target_include_directories(driver PUBLIC tests)
add_program(playtest SOURCES tests/playtest/main.cpp LIBRARIES driver editor)

# The fixtures that the tests share.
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
                    tests/robustness/*.cpp
            LIBRARIES driver editor test_support GTest::gtest_main PkgConfig::HTTPLIB)
foreach(tests engine_tests game_tests)
    if(TARGET ${tests})
        target_precompile_headers(${tests} REUSE_FROM test_support)
        gtest_discover_tests(${tests} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endforeach()

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.play)
foreach(journey IN LISTS journeys)
    cmake_path(GET journey STEM name)
    add_test(NAME journey.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/journeys/run $<TARGET_FILE:playtest> ${journey})
endforeach()

foreach(name IN ITEMS real_window opened_behind full_screen)
    add_test(NAME ${name} COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 800x1067x24"
             ${CMAKE_SOURCE_DIR}/tests/window/${name} ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
endforeach()
foreach(screen IN ITEMS 1080x1920 1280x720)
    add_test(NAME fits_work_area.${screen} COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 ${screen}x24"
             ${CMAKE_SOURCE_DIR}/tests/window/fits_work_area ${CMAKE_BINARY_DIR})
    set_tests_properties(fits_work_area.${screen} PROPERTIES RUN_SERIAL ON)
endforeach()

# Short forms of the robustness runs in tools/robustness, which docs/testing.md describes.
set(robustness ${CMAKE_SOURCE_DIR}/tools/robustness)
add_test(NAME robustness.random_play COMMAND Python3::Interpreter ${robustness}/random_play.py
         --playtest $<TARGET_FILE:playtest> --seeds 3 --hours 0.3 --jobs 1)
add_test(NAME robustness.kills COMMAND Python3::Interpreter ${robustness}/kill_test.py
         --playtest $<TARGET_FILE:playtest> --kills 12 --jobs 1)
add_test(NAME robustness.damaged_saves COMMAND Python3::Interpreter ${robustness}/damaged_saves.py
         --playtest $<TARGET_FILE:playtest> --monkey 10)
add_test(NAME robustness.hostile_bundles COMMAND Python3::Interpreter ${robustness}/hostile_bundles.py
         --playtest $<TARGET_FILE:playtest> --sample 24 --seed 20 --jobs 1)
add_test(NAME robustness.hostile_state COMMAND Python3::Interpreter ${robustness}/hostile_state.py
         --playtest $<TARGET_FILE:playtest> --sample 5 --seed 1 --jobs 3)
set_tests_properties(robustness.hostile_state PROPERTIES PROCESSORS 3)
# The cases that wait for a mend may fail here, a wide reply after half a minute; the run says which of them
# pass already.
add_test(NAME robustness.hostile_server COMMAND Python3::Interpreter ${robustness}/hostile_server.py
         --playtest $<TARGET_FILE:playtest> --short --jobs 3 --answer-time 30 --allow-waiting)
set_tests_properties(robustness.hostile_server PROPERTIES PROCESSORS 3)

add_test(NAME terms_in_code COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/check_terms.py)
add_test(NAME layers COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/check_layers.py)
add_test(NAME translations COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/check_translations.py)
add_test(NAME loop_seams COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/check_loop_seams.py)

add_program(bench SOURCES bench/*.cpp LIBRARIES driver editor engine_libraries benchmark::benchmark_main)
# The JSON benchmark sets the parser that the game uses beside Boost.JSON's, where that is installed; the game
# does not need it.
find_package(Boost 1.81 QUIET COMPONENTS json)
if(TARGET bench AND Boost_JSON_FOUND)
    target_link_libraries(bench PRIVATE Boost::json)
    target_compile_definitions(bench PRIVATE QM_BENCH_BOOST_JSON)
endif()
