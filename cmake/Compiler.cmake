# Compiler flags, and the precompiled header that every target shares.

set(VT_FLAGS
    -std=c++20 -pthread -fPIE -gline-tables-only
    -Wall -Wextra -Wimplicit-fallthrough -Wno-missing-field-initializers -Wno-invalid-offsetof -Werror
    # This compiler finds a deprecated call inside the standard library's own stable_sort.
    -Wno-deprecated-declarations
    # Stored runs and seeded tracks need the same float results on every machine.
    -ffp-contract=off
    -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -DGLM_FORCE_XYZW_ONLY)

if(VT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND VT_FLAGS -O1 -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
else()
    list(APPEND VT_FLAGS -O2)
endif()

add_compile_options(${VT_FLAGS} -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
add_link_options(-fuse-ld=lld-19 -pthread -pie)

set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# A precompiled header remembers the path of its source. Keeping that source outside the checkout, named by its
# content, lets several checkouts share compiled files through ccache.
set(header ${CMAKE_CURRENT_LIST_DIR}/SystemHeaders.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
file(MD5 ${header} digest)
set(sharedHeader $ENV{HOME}/.cache/velotrax/SystemHeaders-${digest}.h)
configure_file(${header} ${sharedHeader} COPYONLY)

set(VT_PCH ${PROJECT_BINARY_DIR}/SystemHeaders.pch)
add_custom_command(
    OUTPUT ${VT_PCH}
    COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${VT_FLAGS} -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF SystemHeaders.d
            -x c++-header -c ${sharedHeader} -o SystemHeaders.pch
    DEPENDS ${sharedHeader}
    DEPFILE ${PROJECT_BINARY_DIR}/SystemHeaders.d
    COMMENT "Precompiling the system headers"
    VERBATIM)
add_custom_target(system_headers DEPENDS ${VT_PCH})

# vt_library(NAME FOLDER [MAIN FILE]...): an object library of every source file under FOLDER but the MAIN files.
# Object libraries keep the files that nothing calls, which matters: content reaches most classes by name alone.
function(vt_library name folder)
    cmake_parse_arguments(arg "" "" MAIN ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(main ${arg_MAIN})
        list(REMOVE_ITEM sources ${folder}/${main})
    endforeach()

    add_library(${name} INTERFACE)
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        vt_compile(${name}_objects)
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    endif()
endfunction()

# vt_program(NAME SOURCES FILE... LINK LIBRARY...): an executable in the top of the build folder.
function(vt_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    vt_compile(${name})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

function(vt_compile target)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${VT_PCH})
    add_dependencies(${target} system_headers)
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang SystemHeaders.pch")
    target_link_libraries(${target} PRIVATE libraries)
endfunction()
