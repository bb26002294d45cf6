# The programs look for their assets in ../share/tolm, so the layout of the build folder is kept.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME tolm)
install(TARGETS tolm tolm-drive RUNTIME DESTINATION bin)
install(DIRECTORY ${TOLM_ASSETS_DIR} DESTINATION share
        PATTERN demo EXCLUDE PATTERN demo.unfinished EXCLUDE)
install(FILES packaging/tolm.desktop DESTINATION share/applications)
install(FILES packaging/tolm.svg DESTINATION share/icons/hicolor/scalable/apps)

# The demo films, which the app shows when no catalogue is chosen, are made in the build folder as
# by ./run, unless they are there already. `--component tolm` installs the app without them.
install(CODE "execute_process(COMMAND \"$<TARGET_FILE:tolm-demo>\" \"${TOLM_ASSETS_DIR}/demo\"
                              COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT demo)
install(DIRECTORY ${TOLM_ASSETS_DIR}/demo DESTINATION share/tolm COMPONENT demo)
