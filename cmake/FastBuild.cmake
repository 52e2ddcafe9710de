# What keeps a full build short as the code grows: the compiler cache when it is installed, sources
# compiled in batches (CMAKE_UNITY_BUILD, on in every preset) and the heavy standard and third-party
# headers parsed once per target.

# ccache is optional: without it, or with a cold cache, the build is the same, only slower. It pays off
# when a tree is built again, after a clean or a switch of branch; another clone in another folder
# shares little with it, since the batch files name their sources by absolute path. Paths on the
# command line are still hashed relative to the source tree, and the working folder not at all, which
# lets the precompiled headers and any build compiled file by file be shared. Precompiled headers are
# cached only if ccache overlooks the macros and timestamps it cannot see through them.
find_program(BREVANT_CCACHE ccache)
if(BREVANT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(_launcher "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" "${BREVANT_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

# Headers that most sources include and that change only with the system's packages.
set(BREVANT_PCH_STANDARD
    <algorithm> <any> <array> <atomic> <chrono> <cstdint> <filesystem> <fstream> <functional> <map>
    <memory> <mutex> <optional> <span> <stdexcept> <string> <string_view> <thread> <utility> <vector>)
set(BREVANT_PCH_JSON <nlohmann/json.hpp>)
set(BREVANT_PCH_MSGPACK <msgpack.hpp>)
set(BREVANT_PCH_TESTS <gmock/gmock.h> <gtest/gtest.h>)

# Sources per batch. Larger batches share more of the parsing and template work: the clang sanitizer
# build of the game library and the network tests took 21% less CPU time in batches of 32 than of 8.
# Sixteen keeps the larger layers in more batches than CI has cores, so that the last batch of a layer
# does not leave them idle.
set(BREVANT_BATCH_SIZE 16)

# brevant_fast_build(<target> <header>...): the target's sources compile in batches, each with the
# headers precompiled.
function(brevant_fast_build target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${BREVANT_BATCH_SIZE})
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# Jobs at once are capped by the machine's memory as well as by -j, since a build that runs out of memory
# is killed, not slowed. The figure is what a job takes at the high end of the usual, not the very
# heaviest: sized for the heaviest (nearly 4 GB), a 15-core machine compiled on 6 and stood two-thirds
# idle. Each preset sets its compiler's. Measured per job: GCC in the dev build, with the records' light
# field lists, half under 0.5 GB, nine in ten under 1.4 GB, and with the service calls in smaller
# batches only one of the master tables' tests (2.8 GB) over 2.1 GB; clang with line tables in the
# sanitizer builds, nine in ten under 1.5 GB and the master tables' tests 4 GB. On a 24 GB machine the
# dev build's 2,150 MB admit 11 jobs: with every job held at its own peak for its whole run, the dev
# build's jobs would have held 18 GB at once at 10 jobs while a batch of the service calls took 3.4 GB
# (13 GB at 7, where the build's measured peak was 11.2 GB).
set(BREVANT_JOB_MEMORY_MB 3584 CACHE STRING "Memory one compile or link job may need, in MB")
cmake_host_system_information(RESULT _memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR _memory_jobs "${_memory_mb} / ${BREVANT_JOB_MEMORY_MB}")
if(_memory_jobs LESS 1)
    set(_memory_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS brevant_memory=${_memory_jobs})
set(CMAKE_JOB_POOL_COMPILE brevant_memory)
set(CMAKE_JOB_POOL_LINK brevant_memory)
