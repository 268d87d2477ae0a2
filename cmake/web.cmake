# The browser build: the engine layer without its desktop parts, the web backend, the game, and one page.
# Built with emscripten (`emcmake cmake --preset web`); the output folder holds index.html, .js, .wasm and the
# fonts, and any static file server can serve it.

add_compile_options(-Wno-deprecated-experimental-coroutine)

# The PNG codec needs zlib, which this toolchain cannot fetch; the browser encodes pictures itself.
zenvi_sources(PLATFORM_SRC src/platform)
list(FILTER PLATFORM_SRC EXCLUDE REGEX "/png\\.cpp$")
add_library(zenvi_platform STATIC ${PLATFORM_SRC})
target_include_directories(zenvi_platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)

zenvi_sources(WEB_SRC src/platform/web)
zenvi_library(zenvi_web "${WEB_SRC}" zenvi_platform)

zenvi_sources(GAME_SRC src/core src/puzzle src/progress src/menu src/sound src/scenes src/art)
zenvi_library(zenvi_game "${GAME_SRC}" zenvi_platform)

zenvi_sources(WEB_APP_SRC src/app/web)
add_executable(zenvi-web ${WEB_APP_SRC} src/app/scene_dump.cpp src/app/json_writer.cpp)
target_link_libraries(zenvi-web PRIVATE zenvi_web zenvi_game)
set_target_properties(zenvi-web PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(zenvi-web PRIVATE
  "--shell-file=${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/shell.html"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']" "-sALLOW_MEMORY_GROWTH=1" "-sINITIAL_MEMORY=128MB" "-sENVIRONMENT=web" "-sMINIFY_HTML=0"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8']")
set_property(TARGET zenvi-web APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/shell.html")

# The desktop's font, so that texts look the same (Cyrillic included) on every phone.
foreach(face DejaVuSans DejaVuSans-Bold)
  configure_file(/usr/share/fonts/truetype/dejavu/${face}.ttf ${CMAKE_CURRENT_BINARY_DIR}/${face}.ttf COPYONLY)
endforeach()
