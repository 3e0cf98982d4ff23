# Compiles C and C++ through ccache where it is installed, in every build folder: the test
# command's, the benchmarks', a developer's own. scripts/setup.sh installs it.
#
# Cached objects are shared by every clone of the project on the machine (the cache is the
# user's own, in its usual place). For that, ccache is told to write paths below the folder that
# holds this clone relative to the build folder (base_dir), so the compiler commands of two clones
# read the same, and not to tell apart objects with debug information by the folder they were
# compiled in (hash_dir): such an object names as its compile folder the clone that made it first.
option(TARVO_COMPILER_CACHE "Compile through ccache when it is installed" ON)

if(TARVO_COMPILER_CACHE AND CMAKE_HOST_UNIX AND NOT MSVC)
    find_program(TARVO_CCACHE ccache)
    find_program(TARVO_ENV env)
    mark_as_advanced(TARVO_CCACHE TARVO_ENV)
    if(TARVO_CCACHE AND TARVO_ENV)
        get_filename_component(clone_parent "${PROJECT_SOURCE_DIR}" DIRECTORY)
        set(launcher ${TARVO_ENV} "CCACHE_BASEDIR=${clone_parent}" CCACHE_NOHASHDIR=true
                     ${TARVO_CCACHE})
        foreach(language C CXX)
            # A launcher the developer chose stays; a bare ccache (as older set-ups gave) is
            # replaced by the same with the settings above.
            if(NOT CMAKE_${language}_COMPILER_LAUNCHER OR
               CMAKE_${language}_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
                set(CMAKE_${language}_COMPILER_LAUNCHER ${launcher})
            endif()
        endforeach()
        message(STATUS "Compiler cache: ${TARVO_CCACHE} (base folder ${clone_parent})")
    endif()
endif()
