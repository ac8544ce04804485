# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)

# Fused multiply-adds would make a release build play differently from a debug build.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside its own standard library once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
    # It takes a source file that another includes for a header, and frowns on the lambdas of its coroutines.
    add_compile_options(-Wno-subobject-linkage)
endif()

if(LEGWORK_SANITIZERS)
    add_compile_options(-fsanitize=${LEGWORK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LEGWORK_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached_compile ${CMAKE_SOURCE_DIR})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every source file below `folder`, so that adding a file needs no list edited.
function(sources_below variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# The same, but with the files of each folder compiled as one, which takes half the time. So names in
# unnamed namespaces must differ within a folder. `main.cpp` is left out.
function(folders_below variable folder)
    sources_below(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(batches)
    foreach(source ${sources})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
        cmake_path(GET source PARENT_PATH batch)
        list(APPEND batches ${batch})
        string(APPEND text_${batch} "#include \"${source}\"  // NOLINT(bugprone-suspicious-include)\n")
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch ${batches})
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/folders/${batch}.cpp CONTENT "${text_${batch}}")
    endforeach()
    list(TRANSFORM batches REPLACE ".+" "${CMAKE_BINARY_DIR}/folders/\\0.cpp")
    set(${variable} ${batches} PARENT_SCOPE)
endfunction()

include_directories(${CMAKE_SOURCE_DIR})
