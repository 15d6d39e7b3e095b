# Every target of the project links this, so one switch governs the warnings.
add_library(dalventa_warnings INTERFACE)
target_compile_options(dalventa_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wconversion -Wno-sign-conversion
    $<$<BOOL:${DALVENTA_WERROR}>:-Werror>)
