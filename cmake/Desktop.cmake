# What makes the programs citizens of a desktop: their menu entries, the icon at the theme's sizes, the software
# centres' metainfo, and the Debian package that carries them with the programs.

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(icon_art ${PROJECT_SOURCE_DIR}/content/art/desktop/quillmere.svg)

# The icon, drawn afresh for each size. The window wears one of them, which goes with the assets.
set(icon_outputs)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
    set(folder ${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
    add_custom_command(
        OUTPUT ${folder}/quillmere.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/quillmere.png ${icon_art}
        DEPENDS ${icon_art}
        COMMENT "Drawing the icon at ${size} pixels"
        VERBATIM)
    list(APPEND icon_outputs ${folder}/quillmere.png)
endforeach()
set(window_icon ${PROJECT_BINARY_DIR}/assets/desktop/quillmere.png)
add_custom_command(
    OUTPUT ${window_icon}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/icons/hicolor/128x128/apps/quillmere.png ${window_icon}
    DEPENDS ${PROJECT_BINARY_DIR}/icons/hicolor/128x128/apps/quillmere.png
    VERBATIM)
add_custom_target(icons DEPENDS ${icon_outputs} ${window_icon})
add_dependencies(assets icons)

# Software centres show a screenshot only from the web. The project publishes none of its own, so the address
# of a published copy of docs/pictures/game.jpg is for whoever publishes one to give.
set(QUILLMERE_SCREENSHOT_URL "" CACHE STRING "The https address of a published copy of docs/pictures/game.jpg")
set(METAINFO_SCREENSHOTS "")
if(QUILLMERE_SCREENSHOT_URL)
    if(NOT QUILLMERE_SCREENSHOT_URL MATCHES "^https://[^ <>\"]+$")
        message(FATAL_ERROR "QUILLMERE_SCREENSHOT_URL must be an https address: ${QUILLMERE_SCREENSHOT_URL}")
    endif()
    string(REPLACE "&" "&amp;" screenshot_url "${QUILLMERE_SCREENSHOT_URL}")
    string(CONCAT METAINFO_SCREENSHOTS
           "  <screenshots>\n"
           "    <screenshot type=\"default\">\n"
           "      <image>${screenshot_url}</image>\n"
           "      <caption>A battle, the home screen, the campaign map and the hangar</caption>\n"
           "    </screenshot>\n"
           "  </screenshots>")
endif()
set(metainfo ${PROJECT_BINARY_DIR}/game.quillmere.quillmere.metainfo.xml)
configure_file(${packaging_dir}/quillmere.metainfo.xml.in ${metainfo} @ONLY)

install(FILES ${packaging_dir}/quillmere.desktop ${packaging_dir}/quillmere-editor.desktop
        DESTINATION share/applications)
install(FILES ${metainfo} DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons)
install(FILES ${icon_art} DESTINATION share/icons/hicolor/scalable/apps)

# `cpack` in the build folder makes quillmere_VERSION_ARCH.deb. It depends on the libraries that the programs
# link, as dpkg-shlibdeps finds them, and on what they load while running, which packages.txt lists.
file(STRINGS ${PROJECT_SOURCE_DIR}/packages.txt package_lines)
set(running_packages)
set(in_running OFF)
foreach(line IN LISTS package_lines)
    if(line MATCHES "^# ")
        string(COMPARE EQUAL "${line}" "# Running" in_running)
    elseif(in_running AND line MATCHES "^[a-z0-9.+-]+$")
        list(APPEND running_packages ${line})
    endif()
endforeach()
list(JOIN running_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_CONTACT "Quillmere's developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait shoot-'em-up that is played with one finger")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A campaign of waves and bosses, and a hangar of planes, pets and devices\n"
       "to grow between the battles, with a level editor beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)

# The desktop's checkers, and the package unpacked and played away from the tree (a release's, not a sanitized
# build's, which would carry the sanitizers' libraries).
add_test(NAME desktop.entries COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/validate ${PROJECT_SOURCE_DIR}
                                      ${PROJECT_BINARY_DIR})
if(NOT QUILLMERE_SANITIZE)
    add_test(NAME desktop.package
             COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 800x1067x24"
                     ${PROJECT_SOURCE_DIR}/tests/desktop/package ${PROJECT_BINARY_DIR} $<TARGET_FILE:playtest>
                     ${PROJECT_SOURCE_DIR}/tests/journeys/first_flight.play)
endif()
