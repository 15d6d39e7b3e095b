# Builds a program's picture from desktop/ into its window library, where the
# program finds it as ":/pictures/NAME".
function(dalventa_add_program_picture target picture)
    qt_add_resources(${target} ${target}_picture
        PREFIX /pictures
        BASE ${PROJECT_SOURCE_DIR}/desktop
        FILES ${PROJECT_SOURCE_DIR}/desktop/${picture}
    )
endfunction()
