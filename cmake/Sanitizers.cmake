# Sanitizer flags on an interface target: every project target links it, and
# the flags reach both the compile and the link step.
add_library(dalventa_sanitizers INTERFACE)
if(DALVENTA_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(dalventa_sanitizers INTERFACE ${_san})
    target_link_options(dalventa_sanitizers INTERFACE ${_san})
endif()

# Fuzzing instruments every library for coverage; the fuzz targets link the
# fuzzer's own main.
if(DALVENTA_FUZZ)
    target_compile_options(dalventa_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(dalventa_options INTERFACE)
target_link_libraries(dalventa_options INTERFACE dalventa_warnings dalventa_sanitizers)
