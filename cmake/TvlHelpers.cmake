# Helpers shared by the subsystem CMakeLists: tests, fuzz targets, benchmarks.
include_guard(GLOBAL)
enable_testing()
if(WIN32)
  # The cross sysroot has no GoogleTest: Debian's sources, built by the cross compiler
  # (they name their targets GTest::gtest and GTest::gtest_main themselves).
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Wine keeps its Windows installation in a folder of this build, made on the first run;
  # its own trace lines would bury the tests' output.
  set(TVL_TEST_PLATFORM_ENV "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;WINEDEBUG=-all")
else()
  find_package(GTest REQUIRED)
  set(TVL_TEST_PLATFORM_ENV "")
endif()

set_property(GLOBAL PROPERTY TVL_TSAN_TARGETS "")

# tvl_add_test(name SOURCES a.cpp... LIBS lib... [TSAN] [DISPLAY] [NO_PCH] [ENV K=V...] [TIMEOUT s]
#              [SHARDS n])
# TIMEOUT: seconds in the plain build (default 60); sanitizer builds scale it.
# One GoogleTest executable, registered with CTest as one test, or with SHARDS as n tests
# name_shard0.. that each run every n-th case (GoogleTest's own sharding), so that a
# program of long real-time cases does not hold up the run alone. TSAN marks it for the
# ThreadSanitizer run; DISPLAY marks it as needing an X display (the test command
# provides Xvfb).
function(tvl_add_test name)
  cmake_parse_arguments(T "TSAN;DISPLAY;NO_PCH" "TIMEOUT;SHARDS" "SOURCES;LIBS;ENV" ${ARGN})
  if(TVL_SANITIZE STREQUAL "tsan" AND NOT T_TSAN)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  # The code under test keeps its build's optimisation; the test bodies, mostly GoogleTest
  # macro expansions, compile two to seven times faster unoptimised and run just as well.
  target_compile_options(${name} PRIVATE -O0)
  # GoogleTest's headers are parsed once per build, not once per test source. Every test
  # gets SDL's -D_REENTRANT (a no-op in today's C library) so that its flags match; NO_PCH
  # for a test whose libraries bring other feature macros (_XOPEN_SOURCE), with which the
  # compiler could not use the precompiled header.
  if(NOT TARGET tvl_test_pch)
    file(WRITE ${CMAKE_BINARY_DIR}/tvl_test_pch.cpp "// the precompiled GoogleTest header's own unit\n")
    add_library(tvl_test_pch STATIC ${CMAKE_BINARY_DIR}/tvl_test_pch.cpp)
    target_link_libraries(tvl_test_pch PRIVATE GTest::gtest)
    target_compile_options(tvl_test_pch PRIVATE -O0 -D_REENTRANT)
    target_precompile_headers(tvl_test_pch PRIVATE <gtest/gtest.h>)
  endif()
  if(NOT T_NO_PCH)
    target_compile_options(${name} PRIVATE -D_REENTRANT)
    target_precompile_headers(${name} REUSE_FROM tvl_test_pch)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  set(tests "")
  if(T_SHARDS GREATER 1)
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}_shard${i} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      list(APPEND tests ${name}_shard${i})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    list(APPEND tests ${name})
  endif()
  set(labels "")
  if(T_TSAN)
    list(APPEND labels tsan)
    set_property(GLOBAL APPEND PROPERTY TVL_TSAN_TARGETS ${name})
  endif()
  if(T_DISPLAY)
    list(APPEND labels display)
  endif()
  # Limits close to what each test needs in the plain build, so that a hang shows in
  # minutes; the sanitizers slow a program down by about these factors.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(TVL_SANITIZE STREQUAL "asan")
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  elseif(TVL_SANITIZE STREQUAL "tsan")
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 5")
  endif()
  set(i 0)
  foreach(test ${tests})
    set(shard "")
    if(T_SHARDS GREATER 1)
      set(shard "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
    endif()
    set_tests_properties(${test} PROPERTIES TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "TVL_NONINTERACTIVE=1;TVL_SOURCE_DIR=${CMAKE_SOURCE_DIR};TVL_BINARY_DIR=${CMAKE_BINARY_DIR};${shard};${TVL_TEST_PLATFORM_ENV};${T_ENV}")
    if(labels)
      set_tests_properties(${test} PROPERTIES LABELS "${labels}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

# tvl_add_fuzz(name SOURCES a.cpp... LIBS lib... CORPUS dir)
# The source defines LLVMFuzzerTestOneInput. With TVL_FUZZ it links libFuzzer; otherwise
# it links a replay main, and CTest replays the committed seed corpus through it.
function(tvl_add_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(TVL_SANITIZE STREQUAL "tsan")
    return()
  endif()
  if(TVL_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS} Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set_property(GLOBAL APPEND PROPERTY TVL_FUZZ_TARGETS "${name}|${F_CORPUS}")
  if(NOT TVL_FUZZ)
    add_test(NAME ${name}_corpus COMMAND ${name} ${F_CORPUS} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    set_tests_properties(${name}_corpus PROPERTIES LABELS fuzz TIMEOUT 60
      ENVIRONMENT "TVL_NONINTERACTIVE=1")
  endif()
endfunction()

# tvl_add_bench(name SOURCES a.cpp... LIBS lib...)
function(tvl_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TVL_BENCH OR TVL_SANITIZE OR TVL_FUZZ)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

function(tvl_finish_targets)
  get_property(tsan GLOBAL PROPERTY TVL_TSAN_TARGETS)
  if(tsan)
    add_custom_target(tsan_tests DEPENDS ${tsan})
  else()
    add_custom_target(tsan_tests)
  endif()
  # A list of fuzz targets and their corpora for the test command's libFuzzer runs.
  get_property(fz GLOBAL PROPERTY TVL_FUZZ_TARGETS)
  set(lines "")
  foreach(f ${fz})
    string(APPEND lines "${f}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz_targets.txt "${lines}")
endfunction()
