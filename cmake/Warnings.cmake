# Every target of ours gets the same warnings; third-party headers come in as system includes.
add_library(brevant_warnings INTERFACE)
target_compile_options(brevant_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                       -Winvalid-pch)
# In a batch every source but the first counts to GCC as an included header, so a coroutine frame that
# holds a file-local type draws a warning about internal linkage that a separate compile does not.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(brevant_warnings INTERFACE -Wno-subobject-linkage)
endif()
