# Debug information is sized to its use and written compressed, in the objects and in the programs. The
# debugger, the sanitizers' symbolizer and valgrind read the compressed sections as they are.
add_compile_options(-gz)
add_link_options(-gz)

# Line tables are all that a sanitizer's report or a failing test's stack needs, and they cost a small
# part of the compile's memory and time of full debug information. The sanitizer builds take them
# everywhere; the dev build only for the test programs and benchmarks (brevant_line_tables), so that the
# application and its libraries keep full debug information for the debugger.
add_library(brevant_line_tables INTERFACE)
target_compile_options(brevant_line_tables INTERFACE -g1)
if(BREVANT_SANITIZE)
    add_compile_options(-g1)
else()
    # The full debug information of a debug build stays beside each object (split DWARF), so that the
    # links of the libraries and programs do not copy it.
    add_compile_options($<$<CONFIG:Debug>:-gsplit-dwarf>)
endif()
