if(BREVANT_SANITIZE)
    string(REPLACE ";" "," _sanitizers "${BREVANT_SANITIZE}")
    add_compile_options(-fsanitize=${_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=${_sanitizers})
    # The instrumentation makes GCC's flow analysis report uninitialised reads inside the standard
    # library that the plain builds do not see.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
    # Clang 14 cannot emit coroutines under UBSan's function-type check, so that one check is off.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND "undefined" IN_LIST BREVANT_SANITIZE)
        add_compile_options(-fno-sanitize=function)
    endif()
endif()
