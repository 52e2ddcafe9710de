# The sample game's content: tools/build_content.py turns the sources under content/ into a tree per
# resource version below the build folder (content/README.md). The target is part of every build;
# the programs that read the tree depend on it and find it at BREVANT_CONTENT_DIR.
set(BREVANT_CONTENT_DIR "${PROJECT_BINARY_DIR}/content")
file(GLOB_RECURSE _content_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/content/*" "${PROJECT_SOURCE_DIR}/tools/contentbuild/*.py")
set(_content_stamp "${BREVANT_CONTENT_DIR}/built.stamp")
add_custom_command(OUTPUT "${_content_stamp}"
    COMMAND "${CMAKE_COMMAND}" -E env "BREVANT_SETTINGS=${BREVANT_SETTINGS_FILE}" PYTHONDONTWRITEBYTECODE=1
            /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/build_content.py"
            --source "${PROJECT_SOURCE_DIR}/content" --output "${BREVANT_CONTENT_DIR}"
            --msgfmt "${BREVANT_MSGFMT}" --ffmpeg "${BREVANT_FFMPEG}" --stamp "${_content_stamp}"
    DEPENDS ${_content_sources} "${PROJECT_SOURCE_DIR}/tools/build_content.py" "${BREVANT_SETTINGS_FILE}"
    COMMENT "Building the sample content"
    VERBATIM)
add_custom_target(content ALL DEPENDS "${_content_stamp}")

# What is made around the reference date alone, the master tables and the payment products, built again
# where a program needs them made otherwise: around a fixed reference date for the tests that hold the
# server clock at that day, and at the large size for the benchmarks. They go to <folder>/master and
# <folder>/server.
function(brevant_master_tables target folder size date)
    set(_stamp "${folder}/built.stamp")
    add_custom_command(OUTPUT "${_stamp}"
        COMMAND "${CMAKE_COMMAND}" -E env PYTHONDONTWRITEBYTECODE=1
                /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/build_content.py" --only-dated
                --source "${PROJECT_SOURCE_DIR}/content" --output "${folder}"
                --master-size "${size}" --reference-date "${date}" --stamp "${_stamp}"
        DEPENDS ${_content_sources} "${PROJECT_SOURCE_DIR}/tools/build_content.py"
        COMMENT "Building the ${size} master tables around ${date}"
        VERBATIM)
    add_custom_target(${target} DEPENDS "${_stamp}")
endfunction()

set(BREVANT_MASTER_REFERENCE_DATE "2026-12-29")
set(BREVANT_FIXED_MASTER_DIR "${PROJECT_BINARY_DIR}/master-fixed")
brevant_master_tables(fixed_master_tables "${BREVANT_FIXED_MASTER_DIR}" sample "${BREVANT_MASTER_REFERENCE_DATE}")
# The screen tour's server holds its clock at one instant of a fixed day, around which these are built, so
# that the days its pictures show (the seasons, a pass's days left) are the same on any day it runs. Built
# with the content, which the tour reads beside them.
set(BREVANT_TOUR_INSTANT "2027-01-02T01:00:00+00:00")
set(BREVANT_TOUR_CONTENT_DIR "${PROJECT_BINARY_DIR}/content-tour")
brevant_master_tables(tour_dated_content "${BREVANT_TOUR_CONTENT_DIR}" sample "2027-01-02")
add_dependencies(content tour_dated_content)
