# Debug information is written compressed, in the objects and in the programs. Every test program links
# the whole game library, so each carried over half a gigabyte of it, and the builds CI makes one after
# another outgrew the disk of its machine. The debugger, the sanitizers' symbolizer and valgrind read
# the compressed sections as they are.
add_compile_options(-gz)
add_link_options(-gz)
