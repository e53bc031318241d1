# Renders every sheet of content/art into an atlas under assets/art in the build folder.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(art_dir ${PROJECT_SOURCE_DIR}/content/art)
set(art_tool ${PROJECT_SOURCE_DIR}/tools/build_art.py)
file(GLOB_RECURSE art_sheets CONFIGURE_DEPENDS RELATIVE ${art_dir} ${art_dir}/*.svg)
list(REMOVE_ITEM art_sheets palette.svg)

set(art_outputs)
foreach(sheet IN LISTS art_sheets)
    string(REGEX REPLACE "\\.svg$" "" name ${sheet})
    set(outputs ${PROJECT_BINARY_DIR}/assets/art/${name}.png ${PROJECT_BINARY_DIR}/assets/art/${name}.json)
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND Python3::Interpreter ${art_tool} ${art_dir}/${sheet} ${PROJECT_BINARY_DIR}/assets
        DEPENDS ${art_dir}/${sheet} ${art_dir}/palette.svg ${art_tool}
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND art_outputs ${outputs})
endforeach()

add_custom_target(art DEPENDS ${art_outputs})
add_dependencies(assets art)
