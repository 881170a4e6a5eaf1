# A precompiled header must be built with the options of its users, so each set of options has its own.
function(brawlvane_precompiled name optimisation)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/Precompiled.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_BINARY_DIR}/Precompiled.cpp")
    target_compile_options(${name} PRIVATE ${optimisation})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
        <string> <string_view> <tuple> <unordered_map> <vector>
        <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

brawlvane_precompiled(precompiled-engine ${ENGINE_OPTIMISATION})
brawlvane_precompiled(precompiled-game ${GAME_OPTIMISATION})

# Every .cpp below a folder, bar main.cpp. They are object libraries because behaviours, frame systems and content
# rules register themselves, and a linker would drop them from an archive.
function(brawlvane_library name folder)
    cmake_parse_arguments(library "ENGINE" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${library_USES})
    if(library_ENGINE)
        target_compile_options(${name} PRIVATE ${ENGINE_OPTIMISATION})
        target_precompile_headers(${name} REUSE_FROM precompiled-engine)
    else()
        target_compile_options(${name} PRIVATE ${GAME_OPTIMISATION})
        target_precompile_headers(${name} REUSE_FROM precompiled-game)
    endif()
    set_property(GLOBAL APPEND PROPERTY BRAWLVANE_LIBRARIES ${name})
endfunction()

# A program made of these sources and every library declared so far.
function(brawlvane_program name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    if(NOT sources)
        return()
    endif()
    get_property(libraries GLOBAL PROPERTY BRAWLVANE_LIBRARIES)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${libraries} fmt::fmt)
    if(EXISTS "${CMAKE_SOURCE_DIR}/tools/bake/bake.py")
        add_dependencies(${name} bake)
    endif()
endfunction()
