# Third-party libraries, in three groups by who may see them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
set(Python3_ROOT_DIR /usr)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer pangocairo alsa libpng)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sqlite3 libsecret-1)
# libcurl is loaded with the first address that the game parses or fetches, so only its headers are used here.
pkg_check_modules(CURL REQUIRED libcurl)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::MEDIA box2d::box2d)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::SYSTEM ${CMAKE_DL_LIBS})
target_include_directories(platform_libraries SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
