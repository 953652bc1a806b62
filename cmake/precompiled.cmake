# Reading the same headers again takes more than half the time that a source needs, so they are compiled once.
# Each source still includes what it uses. ccache does not cache such sources; turn this off to lean on ccache instead.
option(PELLOWIN_PRECOMPILE "Compile the commonest headers once" OFF)

# pellowin_precompile(NAME [HEADER...]): the scene's and the assets' headers and those given, under this directory's flags.
function(pellowin_precompile name)
    if(NOT PELLOWIN_PRECOMPILE)
        return()
    endif()
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <any> <chrono> <filesystem> <ranges> <fmt/format.h> <core/log.h> <engine/assets/asset_ref.h>
        <engine/assets/assets.h> <engine/assets/sprite.h> <engine/assets/template.h> <engine/scene/designer_event.h>
        <engine/scene/routine.h> <engine/scene/scene.h> ${ARGN})
endfunction()

# pellowin_use_precompiled(TARGET FOLDER NAME): does nothing for a folder that lies below those headers.
function(pellowin_use_precompiled target folder name)
    if(PELLOWIN_PRECOMPILE AND NOT folder MATCHES "^(core|platform|engine/scene|tools/(bake|timeserver))$")
        target_precompile_headers(${target} REUSE_FROM ${name})
    endif()
endfunction()
