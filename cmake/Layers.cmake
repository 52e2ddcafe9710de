# brevant_layer(<target> <folder>...): a library built from every source below the folders, static, or
# shared with BREVANT_SHARED_LAYERS.
# Sources are globbed so that adding a file to a subsystem folder needs no edit here. A source named
# <Name>Slice<N>.cpp holds one slice of a heavy set of template instantiations and compiles on its own:
# batched with its sibling slices it would need the memory of them all.
function(brevant_layer target)
    set(_sources "")
    foreach(_dir IN LISTS ARGN)
        file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${_dir}/*.cpp")
        list(APPEND _sources ${_found})
    endforeach()
    set(_slices ${_sources})
    list(FILTER _slices INCLUDE REGEX "Slice[0-9]+\\.cpp$")
    set_source_files_properties(${_slices} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    if(_sources)
        add_library(${target} ${BREVANT_LAYER_KIND} ${_sources})
        set(_scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(_scope INTERFACE)
    endif()
    target_include_directories(${target} ${_scope} "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    if(_sources)
        target_link_libraries(${target} PRIVATE brevant_warnings)
    endif()
    set(BREVANT_LAYER_SCOPE ${_scope} PARENT_SCOPE)
endfunction()

# brevant_test_headers(<target>): the program takes the test support library's precompiled headers. Both
# compile as programs, not for a shared object, since a header precompiled for the one is refused by the
# other.
function(brevant_test_headers target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_precompile_headers(${target} REUSE_FROM brevant_test_support)
endfunction()

# brevant_test_program(<folder> <libs>...): one GoogleTest program per test folder, labelled by folder.
function(brevant_test_program folder)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    if(NOT _sources)
        return()
    endif()
    string(REPLACE "/" "_" _name "${folder}")
    add_executable(${_name}_tests ${_sources})
    target_link_libraries(${_name}_tests PRIVATE ${ARGN} brevant_test_support brevant_test_main GTest::gmock brevant_warnings)
    brevant_test_headers(${_name}_tests)
    # A test source costs about twice a library source, so its batches hold half as many.
    math(EXPR _batch "${BREVANT_BATCH_SIZE} / 2")
    set_target_properties(${_name}_tests PROPERTIES UNITY_BUILD_BATCH_SIZE ${_batch})
    gtest_discover_tests(${_name}_tests
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS "${_name}" ENVIRONMENT "BREVANT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
