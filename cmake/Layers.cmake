# add_layer(<name> FOLDERS <folders of src/> [ABOVE <layer>] [LIBRARIES <private libraries>])
#
# A layer's include path holds links to its own folders only, so an include that points up does not compile.
# Layers are object libraries: their components register themselves, and must all reach the linker.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "ABOVE" "FOLDERS;LIBRARIES" ${ARGN})
    set(view ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC common_libraries ${LAYER_ABOVE} PRIVATE ${LAYER_LIBRARIES})
    target_link_libraries(${name} INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}>,INCLUDE,\\.o$>")

    if(LAYER_LIBRARIES)
        # Simulated play is too slow on an unoptimised engine.
        if(NOT QUILLMERE_SANITIZE)
            target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        endif()
        target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM game_headers)
    endif()
endfunction()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h> <glm/common.hpp>
    <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)

add_library(game_headers OBJECT cmake/empty.cpp)
target_link_libraries(game_headers PRIVATE common_libraries)
target_precompile_headers(game_headers PRIVATE ${COMMON_HEADERS})
