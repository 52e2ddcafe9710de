# The libraries of the layers, read from src/layers.txt through the layer checker: each line there names
# the library its wings build into; the shell's lines build into "game", and so does a file on no line
# until it is given one.
# The engine and platform keep their own names; every other library is game_<name>. Sources are found
# anew at each build, so that adding a file to a wing needs no edit here.
set(BREVANT_LAYERS_FILE "${PROJECT_SOURCE_DIR}/src/layers.txt")
set(BREVANT_LAYER_CHECKER "${PROJECT_SOURCE_DIR}/tools/check_layers.py")

# brevant_layer_target(<out> <library>): the target a library of layers.txt builds as.
function(brevant_layer_target out library)
    if(library STREQUAL "shell")
        set(${out} game PARENT_SCOPE)
    elseif(library MATCHES "^(engine|platform)$")
        set(${out} ${library} PARENT_SCOPE)
    else()
        set(${out} game_${library} PARENT_SCOPE)
    endif()
endfunction()

# brevant_read_layers(): BREVANT_LAYER_LIBRARIES, the layer libraries' targets lowest first with the
# shell's last, and BREVANT_LAYER_SOURCES_<target>, each one's sources.
macro(brevant_read_layers)
    # A source added or removed anywhere under src/ sorts the libraries again.
    file(GLOB_RECURSE _all_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BREVANT_LAYERS_FILE}" "${BREVANT_LAYER_CHECKER}")
    execute_process(COMMAND /usr/bin/python3 "${BREVANT_LAYER_CHECKER}" --sources "${PROJECT_SOURCE_DIR}/src"
                    OUTPUT_VARIABLE _listing RESULT_VARIABLE _result COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" _listing "${_listing}")
    string(REPLACE "\n" ";" _rows "${_listing}")
    set(BREVANT_LAYER_LIBRARIES "")
    file(STRINGS "${BREVANT_LAYERS_FILE}" _lines REGEX "^[a-z_]+:")
    foreach(_line IN LISTS _lines)
        string(REGEX REPLACE ":.*" "" _library "${_line}")
        brevant_layer_target(_target ${_library})
        list(APPEND BREVANT_LAYER_LIBRARIES ${_target})
    endforeach()
    list(APPEND BREVANT_LAYER_LIBRARIES game)
    list(REMOVE_DUPLICATES BREVANT_LAYER_LIBRARIES)
    foreach(_target IN LISTS BREVANT_LAYER_LIBRARIES)
        set(BREVANT_LAYER_SOURCES_${_target} "")
    endforeach()
    foreach(_row IN LISTS _rows)
        string(REPLACE " " ";" _row "${_row}")
        list(GET _row 0 _library)
        list(GET _row 1 _source)
        brevant_layer_target(_target ${_library})
        list(APPEND BREVANT_LAYER_SOURCES_${_target} "${PROJECT_SOURCE_DIR}/src/${_source}")
    endforeach()
endmacro()

brevant_read_layers()

# brevant_layer(<target>): the layer library <target> from the sources layers.txt gives it, static, or
# shared with BREVANT_SHARED_LAYERS, linking the library below it in the order (and so all of them).
# A source named <Name>Slice<N>.cpp holds one slice of a heavy set of template instantiations and
# compiles on its own: batched with its sibling slices it would need the memory of them all.
function(brevant_layer target)
    set(_sources ${BREVANT_LAYER_SOURCES_${target}})
    if(NOT _sources)
        message(FATAL_ERROR "layers.txt gives the library ${target} no source")
    endif()
    set(_slices ${_sources})
    list(FILTER _slices INCLUDE REGEX "Slice[0-9]+\\.cpp$")
    set_source_files_properties(${_slices} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    add_library(${target} ${BREVANT_LAYER_KIND} ${_sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${target} PRIVATE brevant_warnings)
    list(FIND BREVANT_LAYER_LIBRARIES ${target} _index)
    if(_index GREATER 0)
        math(EXPR _below "${_index} - 1")
        list(GET BREVANT_LAYER_LIBRARIES ${_below} _lower)
        target_link_libraries(${target} PUBLIC ${_lower})
    endif()
    # A shared library must not lean on a symbol of a library above it: the order of layers.txt holds
    # for definitions, not only for includes. The sanitizers' runtimes are linked into the programs
    # alone, so their libraries leave those symbols to the program.
    if(BREVANT_SHARED_LAYERS AND NOT BREVANT_SANITIZE)
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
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
    brevant_test_executable(${_name} "${_sources}" ${ARGN})
endfunction()

# brevant_split_test_program(<folder> <library> SHELL <paths>...): the folder's tests in two programs:
# those under the paths (files or folders relative to the folder), whose fixtures stand on the shell,
# link the shell's library in <name>_shell_tests, labelled <name>_shell; the rest link only <library> in
# <name>_tests, labelled by folder, so that a build of that label builds no layer above the library.
function(brevant_split_test_program folder library)
    cmake_parse_arguments(PARSE_ARGV 2 _split "" "" "SHELL")
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    set(_shell "")
    foreach(_path IN LISTS _split_SHELL)
        set(_under "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${_path}")
        foreach(_source IN LISTS _sources)
            if(_source STREQUAL _under OR _source MATCHES "^${_under}/")
                list(APPEND _shell "${_source}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_ITEM _sources ${_shell})
    string(REPLACE "/" "_" _name "${folder}")
    brevant_test_executable(${_name} "${_sources}" ${library})
    brevant_test_executable(${_name}_shell "${_shell}" game)
endfunction()

# brevant_test_executable(<name> <sources> <libs>...): the GoogleTest program <name>_tests, its tests
# labelled <name>.
function(brevant_test_executable name sources)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} brevant_test_support brevant_test_main GTest::gmock brevant_warnings)
    brevant_test_headers(${name}_tests)
    # A test source costs about twice a library source, so its batches hold half as many.
    math(EXPR _batch "${BREVANT_BATCH_SIZE} / 2")
    set_target_properties(${name}_tests PROPERTIES UNITY_BUILD_BATCH_SIZE ${_batch})
    gtest_discover_tests(${name}_tests
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS "${name}" ENVIRONMENT "BREVANT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
