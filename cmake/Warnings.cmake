# Every target of the project links this, so one switch governs the warnings.
add_library(dalventa_warnings INTERFACE)
target_compile_options(dalventa_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion
    # Parameters named after the fields they set are the system's habit:
    # only locals shadowing locals are warned about (gcc's form; clang has
    # none of its own).
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<BOOL:${DALVENTA_WERROR}>:-Werror>)
