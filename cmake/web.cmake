# The browser build: the engine layer without its desktop parts, the web backend, the game, and one page.
# Built with emscripten (`emcmake cmake --preset web`); the folder build/web/site holds index.html, .js, .wasm
# and the fonts, and any static file server can serve it.

add_compile_options(-Wno-deprecated-experimental-coroutine)

# The download is the code: it is built for size and linked as one unit, except the code that paints the pictures
# and makes the sounds before the menu's first frame, which is built for speed (built for size, the menu's first
# frame took nearly twice the processor time). emcc keeps the smallest -O it is given, so the size flag is set per
# file rather than overridden for the fast ones.
set(ZENVI_WEB_FAST_CODE "/src/art/" CACHE STRING "Sources of the page built for speed (a regular expression)")
set(ZENVI_WEB_SETUP_CODE "/src/art/(theme|props)_" CACHE STRING
    "Of those, the ones that only set a picture up, built for size all the same")
set(ZENVI_WEB_SIZE -Oz CACHE STRING "How the rest of the page's code is optimised")
set(ZENVI_WEB_LINK -Oz CACHE STRING "How the page's code is optimised when it is linked")
set(ZENVI_WEB_LTO -flto CACHE STRING "Link-time optimisation of the page's code (empty: none)")
add_compile_options(${ZENVI_WEB_LTO})
add_link_options(${ZENVI_WEB_LINK} ${ZENVI_WEB_LTO})
function(zenvi_web_for_size)
  foreach(target IN LISTS ARGN)
    get_target_property(sources ${target} SOURCES)
    set(fast ${sources})
    list(FILTER fast INCLUDE REGEX "${ZENVI_WEB_FAST_CODE}")
    list(FILTER fast EXCLUDE REGEX "${ZENVI_WEB_SETUP_CODE}")
    list(REMOVE_ITEM sources ${fast} "")
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "${ZENVI_WEB_SIZE}")
  endforeach()
endfunction()

# The PNG codec needs zlib, which this toolchain cannot fetch; the browser encodes pictures itself.
zenvi_sources(PLATFORM_SRC src/platform)
list(FILTER PLATFORM_SRC EXCLUDE REGEX "/png\\.cpp$")
add_library(zenvi_platform STATIC ${PLATFORM_SRC})
target_include_directories(zenvi_platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)

zenvi_sources(WEB_SRC src/platform/web)
zenvi_library(zenvi_web "${WEB_SRC}" zenvi_platform)

# The player's pictures are kept raw in the page, which has no PNG codec (see src/own/web).
zenvi_sources(GAME_SRC src/core src/puzzle src/progress src/menu src/sound src/scenes src/art src/own src/own/web src/text)
list(FILTER GAME_SRC EXCLUDE REGEX "/own/stored_picture_png\\.cpp$")
# The scalable star is for the desktop's installed icons only (and its decimal writing needs a newer libc++).
list(FILTER GAME_SRC EXCLUDE REGEX "/star_svg\\.cpp$")
zenvi_library(zenvi_game "${GAME_SRC}" zenvi_platform)

zenvi_sources(WEB_APP_SRC src/app/web)
add_executable(zenvi-web ${WEB_APP_SRC} src/app/scene_dump.cpp src/app/json_writer.cpp)
target_link_libraries(zenvi-web PRIVATE zenvi_web zenvi_game)
zenvi_web_for_size(zenvi_platform zenvi_web zenvi_game zenvi-web)
set(ZENVI_SITE ${CMAKE_CURRENT_BINARY_DIR}/site)
set_target_properties(zenvi-web PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${ZENVI_SITE})
target_link_options(zenvi-web PRIVATE
  "--shell-file=${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/shell.html"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']" "-sALLOW_MEMORY_GROWTH=1" "-sINITIAL_MEMORY=128MB" "-sENVIRONMENT=web" "-sMINIFY_HTML=0"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8']"
  # The whole module and an instrumented copy, which scripts/web_split.py turns into the first download and the rest.
  "-sSPLIT_MODULE" "-Wno-experimental")
set_property(TARGET zenvi-web APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/shell.html")

# The desktop's font, so that texts look the same (Cyrillic included) on every phone: cut to the characters the
# game writes (scripts/cut_fonts.py reads them from the sources) and packed as WOFF2, 16 KB for both faces.
find_program(ZENVI_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${ZENVI_FONT_PYTHON} -c "import fontTools.subset, brotli" RESULT_VARIABLE no_font_tools
                OUTPUT_QUIET ERROR_QUIET)
if(no_font_tools)
  message(FATAL_ERROR "The browser build cuts its font with fontTools into WOFF2: apt-get install python3-fonttools python3-brotli")
endif()
file(GLOB_RECURSE game_texts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
set(font_faces)
set(font_files)
foreach(face DejaVuSans DejaVuSans-Bold)
  list(APPEND font_faces /usr/share/fonts/truetype/dejavu/${face}.ttf)
  list(APPEND font_files ${ZENVI_SITE}/${face}.woff2)
endforeach()
add_custom_command(OUTPUT ${font_files}
  COMMAND ${ZENVI_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/cut_fonts.py ${CMAKE_CURRENT_SOURCE_DIR}/src ${ZENVI_SITE}
          ${font_faces}
  DEPENDS ${font_faces} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/cut_fonts.py ${game_texts}
  COMMENT "Cutting the font for the page")
add_custom_target(zenvi-web-fonts ALL DEPENDS ${font_files})
add_dependencies(zenvi-web zenvi-web-fonts)
