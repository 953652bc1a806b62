# pellowin_folder(engine/scene USES core LIBRARIES PkgConfig::yaml)
#
# Makes the library `pellowin_engine_scene` from every source below src/engine/scene. It may include the folders that
# it USES, and theirs in turn. LIBRARIES are third-party and stay private to it.
function(pellowin_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
    string(REPLACE "/" "_" target "pellowin_${folder}")
    list(TRANSFORM arg_USES REPLACE "/" "_")
    list(TRANSFORM arg_USES PREPEND pellowin_)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
        pellowin_use_precompiled(${target} ${folder} precompiled_for_game)
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_USES})
    endif()
    set_property(GLOBAL APPEND PROPERTY PELLOWIN_FOLDERS ${folder})
endfunction()
