# An install writes the list of files that it made into the build folder. Made by a root install,
# that list would be root's, and the player could no longer install into a folder of their own. It
# is made first, in the name of whoever owns the build folder, and the install then only fills it.
install(CODE "
    if(CMAKE_INSTALL_COMPONENT)
        set(manifest \"${PROJECT_BINARY_DIR}/install_manifest_\${CMAKE_INSTALL_COMPONENT}.txt\")
    else()
        set(manifest \"${PROJECT_BINARY_DIR}/install_manifest.txt\")
    endif()
    file(TOUCH \"\${manifest}\")
    execute_process(COMMAND chown \"--reference=${PROJECT_BINARY_DIR}\" \"\${manifest}\" ERROR_QUIET)
" ALL_COMPONENTS)
