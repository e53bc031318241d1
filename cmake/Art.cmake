# Renders every sheet of content/art into an atlas under assets/art in the build folder.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(art_dir ${PROJECT_SOURCE_DIR}/content/art)
set(art_tool ${PROJECT_SOURCE_DIR}/tools/build_art.py)
file(GLOB_RECURSE art_sheets CONFIGURE_DEPENDS RELATIVE ${art_dir} ${art_dir}/*.svg)
list(REMOVE_ITEM art_sheets palette.svg)
# The program's icon is a picture of its own, which cmake/Desktop.cmake renders at the desktop's sizes.
list(FILTER art_sheets EXCLUDE REGEX "^desktop/")

set(art_outputs)
foreach(sheet IN LISTS art_sheets)
    string(REGEX REPLACE "\\.svg$" "" name ${sheet})
    # The index is written last, after the one picture or the several pages of the sheet.
    set(outputs ${PROJECT_BINARY_DIR}/assets/art/${name}.json)
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND Python3::Interpreter ${art_tool} ${art_dir}/${sheet} ${PROJECT_BINARY_DIR}/assets
        DEPENDS ${art_dir}/${sheet} ${art_dir}/palette.svg ${art_tool}
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND art_outputs ${outputs})
endforeach()

# The grounds under the battles are painted by a program, since they must tile and cast shadows.
file(GLOB terrain_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/terrain/*.cpp)
pkg_check_modules(IMAGES REQUIRED IMPORTED_TARGET SDL2_image)
find_package(Threads REQUIRED)
add_executable(paint_terrain ${terrain_sources})
target_link_libraries(paint_terrain PRIVATE glm::glm nlohmann_json::nlohmann_json PkgConfig::IMAGES Threads::Threads)
# Whatever the preset: unoptimised or sanitized, it would paint for many minutes.
target_compile_options(paint_terrain PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(paint_terrain PRIVATE -fno-sanitize=all)

set(terrain_stamp ${PROJECT_BINARY_DIR}/terrain.stamp)
add_custom_command(
    OUTPUT ${terrain_stamp}
    COMMAND paint_terrain ${art_dir}/terrain.json ${PROJECT_BINARY_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${terrain_stamp}
    DEPENDS paint_terrain ${art_dir}/terrain.json
    COMMENT "Painting the terrain"
    VERBATIM)
list(APPEND art_outputs ${terrain_stamp})

add_custom_target(art DEPENDS ${art_outputs})
add_dependencies(assets art)
