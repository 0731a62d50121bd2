# One function per kind of test: each builds the executable, links what it needs and registers it.
# With TAPFORGE_TESTS off they add nothing, and GoogleTest is not needed.
if(TAPFORGE_TESTS)
  include(GoogleTest)
  find_package(GTest REQUIRED)
endif()

# The tests that a TAPFORGE_TSAN build holds: those that run threads of their own and
# use no Qt, whose libraries (Debian's, not instrumented) would make the sanitizer
# report Qt's own locking as races. A name that no folder defines is left out.
set(TAPFORGE_TSAN_TESTS
  replacing_file_test  # two writers and a reader on one file, each on a std::thread
  pipeline_tests       # a design stopped from another thread
  long_remez_designer_test  # the long designer's passes on many threads, a stop from another
)

# tapforge_add_gtest(<name> LINK <libraries>... SOURCES <sources>...) : an engine test, one
# CTest entry per test case. A test links the library of the folder it tests (and what
# that library may use), so it follows the same include rules as the code it tests.
# Tests read their fixtures through TAPFORGE_SOURCE_DIR. LABELS heavy marks designs of
# thousands of taps, which only the release build runs.
function(tapforge_add_gtest name)
  if(NOT TAPFORGE_TESTS OR (TAPFORGE_TSAN AND NOT name IN_LIST TAPFORGE_TSAN_TESTS))
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;SOURCES;LABELS")
  add_executable(${name} ${arg_SOURCES})
  # Built by all even where the engine's folder is not (TAPFORGE_TSAN).
  set_property(TARGET ${name} PROPERTY EXCLUDE_FROM_ALL OFF)
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TAPFORGE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(properties ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
  if(arg_LABELS)
    list(APPEND properties LABELS "${arg_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()

# tapforge_add_qttest(<name> <sources>...) : a widget test, run offscreen so it needs no display.
function(tapforge_add_qttest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tapforge_ui Qt6::Test)
  target_compile_definitions(${name} PRIVATE TAPFORGE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# tapforge_add_xvfb_test(<name> <script> [<argument>...]) : runs the bash <script> (relative to
# the calling CMakeLists.txt's folder, or absolute), which starts a virtual X server of its own
# and drives the real desktop program with synthetic input through desktop/testing/xvfb_driver.sh.
# The script gets the program, x_window_tool and a scratch folder as its arguments, then the
# further <argument>s (say, another program to compare with as $<TARGET_FILE:...>). One such test
# runs at a time: each keeps a server and the program busy, and timing matters to them.
function(tapforge_add_xvfb_test name script)
  cmake_path(ABSOLUTE_PATH script BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${name}
           COMMAND bash ${script}
                   $<TARGET_FILE:tapforge> $<TARGET_FILE:x_window_tool>
                   ${CMAKE_CURRENT_BINARY_DIR}/${name}.scratch ${ARGN})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 180 RESOURCE_LOCK xvfb ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()
