# The Debian package (cpack -G DEB): dependencies from shlibdeps, no maintainer scripts, documents as lintian
# expects them.
set(CPACK_PACKAGE_NAME zenvi-puzzles)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zenvi")
set(CPACK_PACKAGE_CONTACT "Zenvi Puzzles developers <puzzles@zenvi.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture puzzles: turn and swap tiles until the picture is whole")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${ZENVI_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zenvi.github.io/puzzles/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text is drawn in DejaVu Sans, read from Debian's fonts folder; links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

# Debian keeps a package's copyright and changelog beside each other; the changelog gzipped, byte for byte
# the same at every build.
set(ZENVI_CHANGELOG_GZ ${ZENVI_GENERATED_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ZENVI_CHANGELOG_GZ}
                   COMMAND ${ZENVI_GZIP} -9nc ${ZENVI_PACKAGING_DIR}/changelog > ${ZENVI_CHANGELOG_GZ}
                   DEPENDS ${ZENVI_PACKAGING_DIR}/changelog)
add_custom_target(zenvi_package_documents ALL DEPENDS ${ZENVI_CHANGELOG_GZ})
install(FILES ${ZENVI_PACKAGING_DIR}/copyright ${ZENVI_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zenvi-puzzles)

set(CPACK_PRE_BUILD_SCRIPTS ${ZENVI_PACKAGING_DIR}/debian_games_dir.cmake)

include(CPack)
