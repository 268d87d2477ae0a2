# The browser build: the engine layer without its desktop parts, the web backend, the game, and one page.
# Built with emscripten (`emcmake cmake --preset web`); the folder build/web/site holds index.html, .js, .wasm
# and the fonts, and any static file server can serve it.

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
set(ZENVI_SITE ${CMAKE_CURRENT_BINARY_DIR}/site)
set_target_properties(zenvi-web PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${ZENVI_SITE})
target_link_options(zenvi-web PRIVATE
  "--shell-file=${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/shell.html"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']" "-sALLOW_MEMORY_GROWTH=1" "-sINITIAL_MEMORY=128MB" "-sENVIRONMENT=web" "-sMINIFY_HTML=0"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8']")
set_property(TARGET zenvi-web APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/shell.html")

# The desktop's font, so that texts look the same (Cyrillic included) on every phone: cut to the characters the
# game writes (Latin, Cyrillic, punctuation, arrows) and packed as WOFF, a tenth of the whole font's download.
find_program(ZENVI_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${ZENVI_FONT_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE no_font_tools OUTPUT_QUIET ERROR_QUIET)
if(no_font_tools)
  message(FATAL_ERROR "The browser build cuts its font with fontTools: apt-get install python3-fonttools")
endif()
set(ZENVI_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2027,U+2030-205E,U+2116,U+2190-2193,U+2212,U+2264-2265")
set(font_files)
foreach(face DejaVuSans DejaVuSans-Bold)
  set(out ${ZENVI_SITE}/${face}.woff)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZENVI_SITE}
    COMMAND ${ZENVI_FONT_PYTHON} -m fontTools.subset /usr/share/fonts/truetype/dejavu/${face}.ttf
            --unicodes=${ZENVI_FONT_CHARACTERS} --layout-features=* --flavor=woff --output-file=${out}
    DEPENDS /usr/share/fonts/truetype/dejavu/${face}.ttf
    COMMENT "Cutting ${face} for the page")
  list(APPEND font_files ${out})
endforeach()
add_custom_target(zenvi-web-fonts ALL DEPENDS ${font_files})
add_dependencies(zenvi-web zenvi-web-fonts)
