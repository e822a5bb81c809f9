# `cmake --install` and the Debian package (`cpack` in the build folder).

include(GNUInstallDirs)
set(GAME_FILES ${CMAKE_INSTALL_DATADIR}/vellomoor)

# Relative to the program, so that the installed tree can be moved.
file(RELATIVE_PATH installedFolder ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vellomoor)
target_compile_definitions(vellomoor PRIVATE INSTALLED_FOLDER="${installedFolder}")

install(TARGETS vellomoor)
install(DIRECTORY ${CONTENT_FOLDER} DESTINATION ${GAME_FILES} REGEX "/content/(art|music|sound)$" EXCLUDE)
install(DIRECTORY ${BAKED_FOLDER} DESTINATION ${GAME_FILES} FILES_MATCHING PATTERN *.sheet PATTERN *.ogg)
install(FILES app/linux/vellomoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES app/linux/vellomoor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellomoor)
set(CPACK_PACKAGE_CONTACT "The Vellomoor developers")
set(CPACK_PACKAGE_DESCRIPTION "Seat the animals of a moorland county on buses, boats and trains so that every wish is met.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked libraries are found by themselves; these are loaded while the game runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-motoya-l-maruberi, libegl1, libgl1")
# Links are opened with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
