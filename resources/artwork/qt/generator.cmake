# The artwork generator: a build tool that draws the program's pictures with Qt's painter. The
# normal build makes it with the program; a cross build makes it for the build machine through
# resources/artwork/host, since it must run where the build runs.
find_path(GIF_INCLUDE_DIR gif_lib.h REQUIRED)
find_library(GIF_LIBRARY NAMES gif REQUIRED)

add_executable(qt_artwork_generator
    ${CMAKE_CURRENT_LIST_DIR}/generator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/icon_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gif_encode.cpp
)
target_include_directories(qt_artwork_generator PRIVATE ${GIF_INCLUDE_DIR})
target_link_libraries(qt_artwork_generator PRIVATE Qt6::Gui ${GIF_LIBRARY})
