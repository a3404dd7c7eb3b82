# Compiler settings and output folders that all targets share.

option(TALV_WERROR "Treat warnings as errors" OFF)
set(TALV_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The static libraries end up in the plug-in, which exports its entry points and nothing else.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    # With a base folder, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})

# Tables are written with designated initialisers that leave the default members out.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 sees reads beyond the inline buffer in every move of a Boost small_vector; there are none.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overread>)
if(TALV_WERROR)
    add_compile_options(-Werror)
endif()

if(TALV_SANITIZERS)
    add_compile_options(-fsanitize=${TALV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TALV_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
