# Every target of ours gets the same warnings; third-party headers come in as system includes.
add_library(brevant_warnings INTERFACE)
target_compile_options(brevant_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
