# Renders the recipes and scores of content/sound under assets/sound in the build folder.
set(sound_dir ${PROJECT_SOURCE_DIR}/content/sound)
set(sound_tool ${PROJECT_SOURCE_DIR}/tools/build_sound.py)
set(sound_output ${PROJECT_BINARY_DIR}/assets/sound)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${sound_dir}/*.sox ${sound_dir}/*.abc)

add_custom_command(
    OUTPUT ${sound_output}/index.json
    COMMAND Python3::Interpreter ${sound_tool} ${sound_dir} ${sound_output}
    DEPENDS ${sound_tool} ${sound_sources}
    COMMENT "Rendering sounds and music"
    VERBATIM)
add_custom_target(sound DEPENDS ${sound_output}/index.json)
add_dependencies(assets sound)
