# Installing the game where a desktop finds it: binaries, desktop entry, AppStream metainfo, icons painted
# by the game's own painter, man pages from --help; and the tests that check the installed tree.
include(GNUInstallDirs)

set(ZENVI_APP_ID io.github.zenvi.puzzles)
set(ZENVI_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(ZENVI_RELEASE_DATE 2026-12-25)
set(ZENVI_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(ZENVI_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)

find_program(ZENVI_HELP2MAN help2man)
find_program(ZENVI_GZIP gzip)
if(NOT ZENVI_HELP2MAN OR NOT ZENVI_GZIP)
  message(FATAL_ERROR "help2man and gzip make the man pages: run scripts/setup.sh (or apt-get install help2man gzip)")
endif()

# The star at every size the desktop asks for, and as a scalable picture.
set(ZENVI_ICON_FILES)
foreach(size IN LISTS ZENVI_ICON_SIZES)
  set(icon ${ZENVI_GENERATED_DIR}/icons/${size}/zenvi-puzzles.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${ZENVI_GENERATED_DIR}/icons/${size}
                     COMMAND $<TARGET_FILE:zenvi-art> icon star ${size} ${icon}
                     DEPENDS zenvi-art VERBATIM)
  list(APPEND ZENVI_ICON_FILES ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(ZENVI_SCALABLE_ICON ${ZENVI_GENERATED_DIR}/icons/scalable/zenvi-puzzles.svg)
add_custom_command(OUTPUT ${ZENVI_SCALABLE_ICON}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${ZENVI_GENERATED_DIR}/icons/scalable
                   COMMAND $<TARGET_FILE:zenvi-art> star-svg ${ZENVI_SCALABLE_ICON}
                   DEPENDS zenvi-art VERBATIM)
install(FILES ${ZENVI_SCALABLE_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Section 6 (games), gzipped as Debian wants; -n keeps the bytes free of the build's date and file name.
function(zenvi_man_page program summary)
  set(page ${ZENVI_GENERATED_DIR}/man/${program}.6)
  add_custom_command(OUTPUT ${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${ZENVI_GENERATED_DIR}/man
                     COMMAND ${ZENVI_HELP2MAN} --no-info --section=6 --name=${summary}
                             "--version-string=${program} ${PROJECT_VERSION}" --source=Zenvi --manual=Games
                             --output=${page} $<TARGET_FILE:${program}>
                     COMMAND ${ZENVI_GZIP} -9nf ${page}
                     DEPENDS ${program} VERBATIM)
  set(ZENVI_MAN_PAGES ${ZENVI_MAN_PAGES} ${page}.gz PARENT_SCOPE)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
set(ZENVI_MAN_PAGES)
zenvi_man_page(zenvi-puzzles "picture puzzles: turn and swap the tiles until the picture is whole")
zenvi_man_page(zenvi-art "paint the pictures and icons of Zenvi Puzzles to files")

configure_file(${ZENVI_PACKAGING_DIR}/${ZENVI_APP_ID}.metainfo.xml.in
               ${ZENVI_GENERATED_DIR}/${ZENVI_APP_ID}.metainfo.xml @ONLY)

add_custom_target(zenvi_desktop_files ALL DEPENDS ${ZENVI_ICON_FILES} ${ZENVI_SCALABLE_ICON} ${ZENVI_MAN_PAGES})

install(TARGETS zenvi-puzzles zenvi-art RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZENVI_PACKAGING_DIR}/${ZENVI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENVI_GENERATED_DIR}/${ZENVI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)

if(ZENVI_TESTS)
  # Both install from this build tree into scratch folders of their own; the package test builds the .deb.
  add_test(NAME install_tree
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/install_tree.sh ${CMAKE_CURRENT_BINARY_DIR} ${ZENVI_APP_ID})
  add_test(NAME install_deb_package
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/deb_package.sh ${CMAKE_CURRENT_BINARY_DIR}
                   $<TARGET_FILE:zenvi-puzzles>)
  set_tests_properties(install_tree install_deb_package PROPERTIES TIMEOUT 300 ENVIRONMENT "${ZENVI_TEST_CACHE}")
endif()
