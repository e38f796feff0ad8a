# Layers and programs. Sources are found by folder, so a new file needs no entry anywhere.
#
# A layer is an object library: components and server handlers register themselves from their own files, which a
# static library would let the linker drop.

# One precompiled header of third-party code for each optimisation level, shared by every layer.
set(precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_precompiled_header(<name> [OPTIONS <compile option>...] [HEADERS <further header>...])
function(add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;HEADERS")
    add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${precompiled_headers} ${arg_HEADERS})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
endfunction()

# The first three are what SDL asks for; the precompiled header must be built with them too.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600 GLM_FORCE_CTOR_INIT)
include_directories(src .)
set(hot_options $<$<CONFIG:Quick>:-O1>)
add_precompiled_header(precompiled)
add_precompiled_header(precompiled_hot OPTIONS ${hot_options})

# add_layer(<name> FOLDERS <folder>... USES <layer or library>... [HOT])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT" "" "FOLDERS;USES")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    get_property(claimed GLOBAL PROPERTY claimed_sources)
    list(REMOVE_ITEM sources ${claimed} "")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set_property(GLOBAL APPEND PROPERTY claimed_sources ${sources})

    add_library(${name} OBJECT ${sources} ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES} Threads::Threads)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    if(arg_HOT)
        target_compile_options(${name} PRIVATE ${hot_options})
        target_precompile_headers(${name} REUSE_FROM precompiled_hot)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

function(add_program name main layer)
    file(GLOB source CONFIGURE_DEPENDS ${main})
    if(source)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${layer})
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    endif()
endfunction()
