# Fails the build when a file includes a layer that its own may not use. Run as
#   cmake -D ROOT=<checkout> -D STAMP=<file to touch> -P cmake/CheckLayers.cmake
#
# Each folder may include the folders listed for it. A feature's header sees only the layers below it and its own
# feature; its .cpp files may also include another feature's headers, to reach that screen's Instance. The client
# includes the messages by topic: the whole catalogue, whose every change would rebuild it, is for the server and tests.

set(features startup battle lobby modes growth social shop)
set(below_features engine net core screens)
list(JOIN features "|" feature_pattern)

# Each entry: a path pattern, then the include patterns that its files may use.
set(rules
    "^src/engine/(base|text)/" "^engine/(base|text)/"
    "^src/engine/" "^engine/"
    "^src/net/protocol/" "^(engine/(base|text)|net/protocol)/"
    "^src/net/" "^(engine|net)/"
    "^src/core/tables/" "^(engine/(base|text)|core/tables)/"
    "^src/core/" "^(engine|net|core)/"
    "^src/screens/" "^(engine|net|core|screens)/"
    "^src/app/" "^[a-z]+/"
    "^server/" "^(engine/(base|text)|net/protocol|core/tables|server)/")

function(allowed_pattern file out)
    if(file MATCHES "^src/(${feature_pattern})/")
        set(feature ${CMAKE_MATCH_1})
        if(file MATCHES "\\.cpp$")
            set(${out} "^(engine|net|core|screens|${feature_pattern})/" PARENT_SCOPE)
        else()
            set(${out} "^(engine|net|core|screens|${feature})/" PARENT_SCOPE)
        endif()
        return()
    endif()
    set(pairs ${rules})
    while(pairs)
        list(POP_FRONT pairs path_pattern include_pattern)
        if(file MATCHES "${path_pattern}")
            set(${out} "${include_pattern}" PARENT_SCOPE)
            return()
        endif()
    endwhile()
    set(${out} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/server/*.h ${ROOT}/server/*.cpp)
set(faults "")
foreach(file IN LISTS files)
    allowed_pattern(${file} allowed)
    if(NOT allowed)
        continue()
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        # Includes beside the file, such as the catalogue's pieces, are its own.
        if(included STREQUAL "net/protocol/Messages.h" AND file MATCHES "^src/" AND NOT file MATCHES "^src/net/protocol/")
            string(APPEND faults "  ${file} includes the whole catalogue; include its topics from net/protocol/messages\n")
            continue()
        endif()
        if(NOT included MATCHES "/" OR included MATCHES "${allowed}")
            continue()
        endif()
        string(APPEND faults "  ${file} includes ${included}\n")
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "These includes go against the layers (see the top of cmake/CheckLayers.cmake):\n${faults}")
endif()
file(TOUCH ${STAMP})
