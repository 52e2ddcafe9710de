# Every library comes from Debian's packages; the README's commands and .ci/run install them.
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CLI11 REQUIRED)
# The benchmarks share the tests' support library, which reports through GoogleTest.
if(BREVANT_BUILD_TESTS OR BREVANT_BUILD_BENCH)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(BREVANT_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()

find_package(OpenSSL 3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
# msgpack-cxx is header-only. Debian's CMake package for it pulls in Boost, which nothing here uses, so
# the headers are taken alone and told to do without Boost.
find_path(MSGPACK_CXX_INCLUDE_DIR msgpack.hpp REQUIRED)
add_library(brevant_msgpack INTERFACE)
target_include_directories(brevant_msgpack SYSTEM INTERFACE "${MSGPACK_CXX_INCLUDE_DIR}")
target_compile_definitions(brevant_msgpack INTERFACE MSGPACK_NO_BOOST MSGPACK_DEFAULT_API_VERSION=3)

# Drawing, text, sound and physics. Debian builds stb's image reader and writer into a library of its
# own, so no unit here defines their implementations.
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Pictures are read with libpng, which states a picture's size before a pixel is made and decodes into
# memory the caller owns.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# Vorbis's file reader, which SDL_mixer plays OGG sounds with, also measures a clip's length when no
# audio device is open (the mixer's loaders need one).
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
# Movies are decoded by FFmpeg's libraries: one well-kept decoder for the containers and codecs a movie
# file may hold, with the scaler for its pictures and the resampler for its sound. The content build
# encodes the sample movies with the ffmpeg program of the same release.
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
find_program(BREVANT_FFMPEG ffmpeg REQUIRED)
