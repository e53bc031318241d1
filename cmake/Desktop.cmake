# What makes the programs citizens of a desktop: their menu entries, the icon at the theme's sizes, the software
# centres' metainfo, their manual pages, and the Debian package that carries them with the programs.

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

# The menu entries name the programs by where they are installed, which need not be on the path: a home
# folder's games are not. The prefix is known only as they are installed, and under cpack's DESTDIR.
install(CODE "set(entries_from [[${packaging_dir}]])
set(entries_made [[${PROJECT_BINARY_DIR}/applications]])
set(programs_dir [[${QUILLMERE_PROGRAMS_DIR}]])")
install(CODE [[
    foreach(entry IN ITEMS quillmere quillmere-editor)
        file(READ "${entries_from}/${entry}.desktop" text)
        string(REPLACE "\nExec=${entry}\n" "\nExec=${CMAKE_INSTALL_PREFIX}/${programs_dir}/${entry}\n" text "${text}")
        file(WRITE "${entries_made}/${entry}.desktop" "${text}")
        file(INSTALL "${entries_made}/${entry}.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
    endforeach()
]])
install(FILES ${metainfo} DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons)
install(FILES ${icon_art} DESTINATION share/icons/hicolor/scalable/apps)

# Who answers for the package. A release gives its real address; this one goes nowhere (RFC 2606).
set(QUILLMERE_MAINTAINER "Quillmere's developers <developers@quillmere.invalid>"
    CACHE STRING "The package's maintainer, as a name and an address in angle brackets")
if(NOT QUILLMERE_MAINTAINER MATCHES "^[^<>@\n]*[^<>@ \n] <[^<>@ \n]+@[^<>@ \n]+\\.[^<>@ \n]+>$")
    message(FATAL_ERROR "QUILLMERE_MAINTAINER must be a name and an address: ${QUILLMERE_MAINTAINER}")
endif()

# The documents that Debian asks of a package: the licence, in its machine-readable form, a changelog with the
# release's entry, and the programs' manual pages, compressed as it wants them.
execute_process(COMMAND date -u -R -d "${QUILLMERE_RELEASED} 12:00" OUTPUT_VARIABLE released_rfc2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(documents ${PROJECT_BINARY_DIR}/documents)
configure_file(${packaging_dir}/copyright.in ${documents}/copyright @ONLY)
set(compressed)
foreach(document IN ITEMS changelog quillmere.6 quillmere-editor.6)
    configure_file(${packaging_dir}/${document}.in ${documents}/plain/${document} @ONLY)
    # gzip -n leaves out the name and the time, so that a build makes the same bytes each time.
    add_custom_command(
        OUTPUT ${documents}/${document}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${documents}/plain/${document} ${documents}/${document}
        COMMAND gzip -9nf ${documents}/${document}
        DEPENDS ${documents}/plain/${document}
        VERBATIM)
    list(APPEND compressed ${documents}/${document}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${compressed})
install(FILES ${documents}/copyright ${documents}/changelog.gz DESTINATION share/doc/quillmere)
install(FILES ${documents}/quillmere.6.gz ${documents}/quillmere-editor.6.gz DESTINATION share/man/man6)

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
set(CPACK_PACKAGE_CONTACT ${QUILLMERE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait shoot-'em-up that is played with one finger")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A campaign of waves and bosses, and a hangar of planes, pets and devices\n"
       "to grow between the battles, with a level editor beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install rules then see the prefix of the installed package, which the menu entries name.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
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
