# The artwork generator draws the program's pictures at build time (resources/artwork), and the
# icons of the desktop entry and of tarvo.exe with them. Folders read before resources/ (app/qt)
# use it too, so the command and what it depends on are named here, before any folder is read;
# resources/artwork defines the targets.
if(NOT TARVO_WITH_QT)
    return()
endif()
if(CMAKE_CROSSCOMPILING)
    # Built for the build machine, where it runs, in a sub-build with the host's compiler and Qt.
    set(TARVO_ARTWORK_GENERATOR
        ${CMAKE_BINARY_DIR}/resources/artwork/host/qt_artwork_generator)
    # The target orders the sub-build first; the file makes a changed generator draw again.
    set(TARVO_ARTWORK_GENERATOR_DEPENDS host_artwork_generator ${TARVO_ARTWORK_GENERATOR})
else()
    set(TARVO_ARTWORK_GENERATOR $<TARGET_FILE:qt_artwork_generator>)
    set(TARVO_ARTWORK_GENERATOR_DEPENDS qt_artwork_generator)
endif()
