# Every library comes from Debian's packages; the README's commands and .ci/run install them.
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CLI11 REQUIRED)
if(BREVANT_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(BREVANT_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()

find_package(SQLiteCpp REQUIRED)
