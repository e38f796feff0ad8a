# Gives the content builder a fingerprint of each file it is compiled from. This file is also the script that writes them.

set(digested_patterns tools/content/*.cpp tools/content/*.h src/engine/*.cpp src/engine/*.h src/core/tables/*)
list(TRANSFORM digested_patterns PREPEND ${CMAKE_SOURCE_DIR}/)

if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} ${digested_patterns})
    foreach(file IN LISTS files)
        file(MD5 ${file} digest)
        string(APPEND lines "{\"${file}\", \"${digest}\"},\n")
    endforeach()
    file(WRITE ${OUT} "${lines}")
else()
    set(digests ${CMAKE_BINARY_DIR}/generated/CodeDigests.inc)
    file(GLOB_RECURSE digested CONFIGURE_DEPENDS ${digested_patterns})
    add_custom_command(OUTPUT ${digests} DEPENDS ${digested} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMAND ${CMAKE_COMMAND} -DOUT=${digests} -P ${CMAKE_CURRENT_LIST_FILE} COMMENT "Fingerprinting the builder" VERBATIM)
    target_sources(builder PRIVATE ${digests})
    target_include_directories(builder PRIVATE ${CMAKE_BINARY_DIR}/generated)
endif()
