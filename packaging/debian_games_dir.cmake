# Run by cpack before it builds the .deb: Debian keeps the binaries of a game in /usr/games, where a plain
# `cmake --install` puts them in bin/ as every desktop expects.
file(GLOB staged_bins LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT staged_bins)
  message(FATAL_ERROR "nothing staged in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin to move to /usr/games")
endif()
file(MAKE_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games")
foreach(binary IN LISTS staged_bins)
  get_filename_component(name "${binary}" NAME)
  file(RENAME "${binary}" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/${name}")
endforeach()
file(REMOVE_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
