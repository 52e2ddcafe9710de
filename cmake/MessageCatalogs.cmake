# Message catalogs for the tests and benchmarks are compiled from .po files with gettext's msgfmt at
# build time; the program that uses one depends on it and finds it in the build tree.
find_program(BREVANT_MSGFMT msgfmt)

# brevant_message_catalog(<targets> <po file> <mo file>): builds the MO file before each of <targets>.
function(brevant_message_catalog target po mo)
    if(NOT BREVANT_MSGFMT)
        message(FATAL_ERROR "msgfmt was not found: install Debian's gettext (tools/packages.txt)")
    endif()
    get_filename_component(_dir "${mo}" DIRECTORY)
    add_custom_command(OUTPUT "${mo}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${_dir}"
        COMMAND "${BREVANT_MSGFMT}" --check -o "${mo}" "${po}"
        DEPENDS "${po}"
        COMMENT "Compiling message catalog ${mo}"
        VERBATIM)
    # Built by a target of its own: as a step of the program itself it would wait for every library the
    # program links, and the program's sources would wait for it.
    file(RELATIVE_PATH _name "${PROJECT_BINARY_DIR}" "${mo}")
    string(MAKE_C_IDENTIFIER "catalog_${_name}" _name)
    add_custom_target(${_name} DEPENDS "${mo}")
    foreach(_target IN LISTS target)
        add_dependencies(${_target} ${_name})
    endforeach()
endfunction()
