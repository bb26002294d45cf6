install(TARGETS tolm RUNTIME DESTINATION bin)
# From the build folder, which also holds the sounds and, after the first ./run, the demo films.
install(DIRECTORY ${TOLM_ASSETS_DIR} DESTINATION share)
install(FILES packaging/tolm.desktop DESTINATION share/applications)
install(FILES packaging/tolm.svg DESTINATION share/icons/hicolor/scalable/apps)
