# GoogleTest executables, one per library tested (a folder of tests may hold several, as the
# ribbon's does), every test case registered with CTest.
# A cross build compiles GoogleTest from its sources with the cross compiler (Debian's
# googletest package puts them in /usr/src/googletest); other builds use the installed one.
if(CMAKE_CROSSCOMPILING)
    set(TARVO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TARVO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# The build's folders for the tests (tests/support/build_paths.h), written into one small source
# file: macros with absolute paths on every test source would make each clone's objects differ.
configure_file(${PROJECT_SOURCE_DIR}/tests/support/build_paths.cpp.in
    ${PROJECT_BINARY_DIR}/generated/tests/build_paths.cpp @ONLY)
add_library(tarvo_test_build_paths STATIC ${PROJECT_BINARY_DIR}/generated/tests/build_paths.cpp)
target_include_directories(tarvo_test_build_paths PUBLIC ${PROJECT_SOURCE_DIR})

# tarvo_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT])
# QT tests run on Qt's offscreen platform so they never need a display.
function(tarvo_add_test)
    cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tarvo_test_build_paths
        GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Tests run through `cmake -E env`, so discovery and every run see the same fixed locale,
    # time zone, data folder and, for Qt tests, the offscreen platform.
    # The user's data folder is one of the build's own, so no test writes into the real home,
    # and one per test executable, so a word list one executable writes never reaches another's
    # translations while both run.
    set(env LC_ALL=C.UTF-8 TZ=UTC XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home/${T_NAME})
    if(T_QT)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
        # A static Qt (the Windows build's) holds only the plugins a program names; Wine passes
        # no QT_* variable on, so the tests choose this platform in code as well.
        get_target_property(qt_core_type Qt6::Core TYPE)
        if(qt_core_type STREQUAL "STATIC_LIBRARY")
            qt_import_plugins(${T_NAME} INCLUDE Qt6::QOffscreenIntegrationPlugin)
        endif()
    endif()
    set(emulator ${CMAKE_COMMAND} -E env ${env})
    if(CMAKE_CROSSCOMPILING)
        # Windows executables run through Wine, quietly; the caller picks the Wine prefix.
        list(APPEND emulator WINEDEBUG=-all ${CMAKE_CROSSCOMPILING_EMULATOR})
    endif()
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
    set(limits)
    if(CMAKE_CROSSCOMPILING)
        # Every start goes through Wine: slower, and a hung one must not stall the run.
        set(limits DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 120)
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        ${limits})
endfunction()

# tarvo_add_fuzzer(NAME <name> SOURCES <files...> LIBS <targets...>)
function(tarvo_add_fuzzer)
    cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
    if(NOT TARVO_FUZZ)
        return()
    endif()
    add_executable(${F_NAME} ${F_SOURCES})
    target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzzers ${F_NAME})
endfunction()
