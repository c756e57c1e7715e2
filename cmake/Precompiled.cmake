# Precompiled headers: the heavy headers nearly every file pulls in (JSON, fmt, SDL, the standard
# library's containers; the test framework for tests) are compiled once for a family of targets
# instead of once per file. The engine's set serves the engine, the game, the programs and the
# benchmarks; the tests' set (the same plus GoogleTest) is made by one test program and reused by
# the others. BUGBOUND_PCH=OFF builds without them, which shows a file that forgets an include (CI's
# plain Release build does so).
#
# GCC 12 loses the system-header mark of code that comes from a precompiled header, and then reports
# libstdc++'s own std::string code with its known false positives of the bounds and overflow checks:
# those three warnings are off where the headers are precompiled, and on in a BUGBOUND_PCH=OFF build.
option(BUGBOUND_PCH "Precompile the heavy shared headers" ON)
# They are GCC's: clang (the fuzz build) does not know two of them and says so for every file.
set(BUGBOUND_PCH_WARNINGS "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(BUGBOUND_PCH_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
endif()

set(BUGBOUND_PCH_COMMON
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp> <SDL.h>)

# bugbound_pch(target): the engine's set, made by the engine and reused by `target`.
function(bugbound_pch target)
  if(NOT BUGBOUND_PCH)
    return()
  endif()
  target_compile_options(${target} PRIVATE ${BUGBOUND_PCH_WARNINGS})
  if(target STREQUAL "bugbound_engine")
    target_precompile_headers(bugbound_engine PRIVATE ${BUGBOUND_PCH_COMMON})
  else()
    target_precompile_headers(${target} REUSE_FROM bugbound_engine)
  endif()
endfunction()

# bugbound_test_pch(target): the tests' set, made by the first test program and reused by the rest.
function(bugbound_test_pch target)
  if(NOT BUGBOUND_PCH)
    return()
  endif()
  target_compile_options(${target} PRIVATE ${BUGBOUND_PCH_WARNINGS})
  get_property(maker GLOBAL PROPERTY BUGBOUND_TEST_PCH_MAKER)
  if(NOT maker)
    set_property(GLOBAL PROPERTY BUGBOUND_TEST_PCH_MAKER ${target})
    target_precompile_headers(${target} PRIVATE ${BUGBOUND_PCH_COMMON} <gtest/gtest.h> <gmock/gmock.h>)
  else()
    target_precompile_headers(${target} REUSE_FROM ${maker})
  endif()
endfunction()
