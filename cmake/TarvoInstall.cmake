# `cmake --install`: the program folder under TARVO_INSTALL_PROGRAM_DIR, links to its programs in
# bin/, and the desktop files. Then the Debian package of that same tree (`cpack -G DEB`, see
# scripts/build_package.sh).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(programs tarvo-translate)
if(TARGET tarvo)
    list(APPEND programs tarvo)
endif()
# What the programs read beside them, in every installation. The delivered settings come from
# the sources: the build folder's copy is rewritten by the program when it runs from there.
set(program_data
    ${TARVO_PROGRAM_DIR}/indonesia0.dic
    ${TARVO_PROGRAM_DIR}/lampung0.dic
    ${TARVO_PROGRAM_DIR}/word_details.tsv
    ${TARVO_PROGRAM_DIR}/affixed_forms.tsv
    ${PROJECT_SOURCE_DIR}/resources/texts/product.ini
    ${PROJECT_SOURCE_DIR}/resources/texts/setting.ini)
if(WIN32)
    # On Windows the installation is the program folder itself, to be unpacked anywhere: the
    # programs, the files they read beside them and the licences (the static Qt's among them).
    install(TARGETS ${programs} RUNTIME DESTINATION .)
    install(FILES ${program_data} DESTINATION .)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    if(TARGET tarvo)
        # Qt is linked in: its licence and the notices of the libraries bundled in it travel
        # with the program. Debian's copyright file of the very source that was built lists
        # them all, with their texts; the LGPL's own text is Debian's common copy.
        set(qt_copyright /usr/share/doc/libqt6core6/copyright)
        set(lgpl /usr/share/common-licenses/LGPL-3)
        foreach(file IN ITEMS ${qt_copyright} ${lgpl})
            if(NOT EXISTS ${file})
                message(FATAL_ERROR "${file} is missing: Qt's licence cannot go with the program")
            endif()
        endforeach()
        install(FILES ${qt_copyright} DESTINATION licenses RENAME Qt-copyright.txt)
        install(FILES ${lgpl} DESTINATION licenses RENAME LGPL-3.txt)
    endif()
    return()
endif()
install(TARGETS ${programs} RUNTIME DESTINATION ${TARVO_INSTALL_PROGRAM_DIR})
install(FILES ${program_data} DESTINATION ${TARVO_INSTALL_PROGRAM_DIR})

# bin/ holds relative links, so the tree can move as a whole (a package unpacked anywhere).
file(RELATIVE_PATH tarvo_bin_to_program
    /prefix/${TARVO_INSTALL_BIN_DIR} /prefix/${TARVO_INSTALL_PROGRAM_DIR})
foreach(program IN LISTS programs)
    install(CODE "
        set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TARVO_INSTALL_BIN_DIR}\")
        file(MAKE_DIRECTORY \"\${bin}\")
        file(REMOVE \"\${bin}/${program}\")
        file(CREATE_LINK \"${tarvo_bin_to_program}/${program}\" \"\${bin}/${program}\" SYMBOLIC)
        message(STATUS \"Installing: \${bin}/${program} -> ${tarvo_bin_to_program}/${program}\")
    ")
endforeach()

set(desktop ${PROJECT_BINARY_DIR}/resources/desktop)
set(share ${TARVO_INSTALL_DATA_DIR})
install(FILES ${desktop}/tarvo-translate.1.gz DESTINATION ${share}/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/tarvo-translate.bash-completion
    DESTINATION ${share}/bash-completion/completions RENAME tarvo-translate)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/copyright ${desktop}/changelog.gz
    DESTINATION ${share}/doc/tarvo)
if(TARGET tarvo)
    install(FILES ${desktop}/tarvo.1.gz DESTINATION ${share}/man/man1)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/tarvo.bash-completion
        DESTINATION ${share}/bash-completion/completions RENAME tarvo)
    install(FILES ${desktop}/${TARVO_APP_ID}.desktop DESTINATION ${share}/applications)
    install(FILES ${desktop}/${TARVO_APP_ID}.metainfo.xml DESTINATION ${share}/metainfo)
    install(FILES ${desktop}/tarvo.xml DESTINATION ${share}/mime/packages)
    install(DIRECTORY ${desktop}/icons/ DESTINATION ${share}/icons/hicolor)
endif()

# The Debian package. Its prefix is the installation prefix (scripts/build_package.sh uses /usr),
# so the paths the manual pages name are the package's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TARVO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "translator between Indonesian and Lampung")
# The synopsis is the summary; CPack indents these lines and writes the blank one as " .".
set(CPACK_PACKAGE_DESCRIPTION "A small desktop translator between Indonesian and Lampung (dialect O) for
people learning Lampung: type or open a short text and read its translation
beside it. Documents are kept as Tarvo Media Files (.tm_).

The package also holds tarvo-translate, the same translation on the command
line for scripts.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
