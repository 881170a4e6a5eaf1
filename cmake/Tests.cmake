enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

brawlvane_precompiled(precompiled-tests -O0 <gtest/gtest.h>)
target_link_libraries(precompiled-tests PRIVATE fmt::fmt GTest::gtest)
brawlvane_program(brawlvane-tests tests/*.cpp)
target_compile_options(brawlvane-tests PRIVATE -O0)
target_precompile_headers(brawlvane-tests REUSE_FROM precompiled-tests)
target_include_directories(brawlvane-tests PRIVATE tests tools)
target_link_libraries(brawlvane-tests PRIVATE GTest::gtest)
# One process a test, so class-wide state needs no resetting.
gtest_discover_tests(brawlvane-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTIES TIMEOUT 900)

if(TARGET brawlvane-drive)
    file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/tests/journeys" tests/journeys/*.drive)
    foreach(journey ${journeys})
        add_test(NAME "journey/${journey}" COMMAND brawlvane-drive "tests/journeys/${journey}"
            WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
        set_tests_properties("journey/${journey}" PROPERTIES TIMEOUT 900)
        if(journey MATCHES "\\.fails\\.drive$")
            set_tests_properties("journey/${journey}" PROPERTIES WILL_FAIL ON)
        endif()
    endforeach()
    add_test(NAME content COMMAND brawlvane-drive --check-content WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
endif()

if(NOT BRAWLVANE_SANITIZE)
    brawlvane_program(brawlvane-bench bench/*.cpp tests/support/LoopbackServer.cpp tests/support/PictureHeads.cpp)
    if(TARGET brawlvane-bench)
        target_include_directories(brawlvane-bench PRIVATE tests tools)
        target_compile_options(brawlvane-bench PRIVATE ${GAME_OPTIMISATION})
        target_link_libraries(brawlvane-bench PRIVATE benchmark::benchmark_main)
    endif()
endif()

add_test(NAME bake COMMAND /usr/bin/python3 -B tests/tools/bake_test.py WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")

# A careless player for ten game-minutes from a first launch and from a veteran's save.
if(TARGET brawlvane-drive)
    foreach(start first_launch veteran_save)
        set(save_flag)
        if(start STREQUAL "veteran_save")
            set(save_flag --save tests/saves/veteran.json)
        endif()
        add_test(NAME "system/monkey_from_a_${start}" COMMAND /usr/bin/python3 -B tests/system/monkey.py
            $<TARGET_FILE:brawlvane-drive> ${save_flag} --minutes 10 WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
        set_tests_properties("system/monkey_from_a_${start}" PROPERTIES TIMEOUT 900)
    endforeach()
endif()

# Two hundred kills at random moments of play; the sanitizers would only slow it.
if(TARGET brawlvane-drive AND NOT BRAWLVANE_SANITIZE)
    add_test(NAME system/the_save_loads_after_every_kill COMMAND /usr/bin/python3 -B tests/system/kills.py
        $<TARGET_FILE:brawlvane-drive> --save tests/saves/veteran.json --kills 200 WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
    set_tests_properties(system/the_save_loads_after_every_kill PROPERTIES TIMEOUT 900)
    add_test(NAME system/a_purchase_is_held_once_after_a_kill_anywhere_in_its_grant COMMAND /usr/bin/python3 -B
        tests/system/kills.py $<TARGET_FILE:brawlvane-drive> --save tests/saves/veteran.json --kills 90 --purchases
        WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
    set_tests_properties(system/a_purchase_is_held_once_after_a_kill_anywhere_in_its_grant PROPERTIES TIMEOUT 900)
endif()

# The real window on a virtual screen, played by real keys and clicks.
if(TARGET brawlvane)
    add_test(NAME system/the_window_is_played_by_real_keys_and_clicks COMMAND xvfb-run -a -s "-screen 0 1280x720x24"
        /usr/bin/python3 -B tests/system/window.py $<TARGET_FILE:brawlvane> --out "${CMAKE_BINARY_DIR}/window"
        WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
    set_tests_properties(system/the_window_is_played_by_real_keys_and_clicks PROPERTIES TIMEOUT 300)
    if(BRAWLVANE_SANITIZE)
        # The window system's libraries leave memory behind in modules that are gone by the leak check, so it cannot
        # tell theirs from ours; the same game is checked for leaks headless.
        set_tests_properties(system/the_window_is_played_by_real_keys_and_clicks PROPERTIES
            ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endif()
endif()
