# candy_module(target folder [PUBLIC libs...] [PRIVATE libs...] [RECURSE])
# A static library of every .cpp in the folder (an interface library while it has none),
# with includes rooted at the repository and our warning flags.
function(candy_module target folder)
  cmake_parse_arguments(M "RECURSE" "" "PUBLIC;PRIVATE" ${ARGN})
  if(M_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
    candy_warnings(${target})
    candy_precompiled_headers(${target} candy_pch)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_PUBLIC} ${M_PRIVATE})
  endif()
endfunction()

function(candy_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
  if(CANDY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O3 reports out-of-bounds reads and copies inside std::string's own code (when
    # a moved string is pushed into a vector, say); whether they fire depends on inlining, which
    # precompiled headers change. The sanitizer build checks real bounds at run time.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow)
  endif()
  if(CMAKE_UNITY_BUILD)
    # GCC warns when a class of an anonymous namespace is the base of one outside it, unless
    # it is in the main file, since in a header each includer would get its own copy. A
    # unity batch includes each source file exactly once, so the warning has no ground there.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(CANDY_SANITIZE)
    # GCC's flow analysis under the sanitizers reports uninitialised reads inside the
    # standard library (std::regex, std::optional) that do not happen. At the sanitizer
    # build's -O1 it also loses the value ranges that show a formatted number fits its buffer;
    # the release build keeps both warnings.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized -Wno-format-truncation)
  endif()
endfunction()

# The standard and third-party headers that most of our files include, parsed once per build
# instead of once per file. Only headers from outside the repository belong here: a project
# header in this list would rebuild everything when it changes.
set(CANDY_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# candy_pch_owner(target headers... LIBS libs...): a tiny target that compiles the headers
# once; the modules and test programs reuse its result (they share its compile flags).
function(candy_pch_owner target)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_library(${target} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  candy_warnings(${target})
  target_precompile_headers(${target} PRIVATE ${P_UNPARSED_ARGUMENTS})
endfunction()

if(CANDY_PCH)
  set(candy_pch_libs spdlog::spdlog fmt::fmt glm::glm nlohmann_json::nlohmann_json)
  candy_pch_owner(candy_pch ${CANDY_PCH_HEADERS} LIBS ${candy_pch_libs})
  candy_pch_owner(candy_test_pch ${CANDY_PCH_HEADERS} <gtest/gtest.h> LIBS ${candy_pch_libs} GTest::gtest)
endif()

# candy_precompiled_headers(target owner): the target uses the owner's precompiled headers.
function(candy_precompiled_headers target owner)
  if(CANDY_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# candy_test(name folder [SHARDS n] libs...): one GoogleTest executable of every .cpp under
# the folder. With SHARDS, CTest runs it as n tests that each take every n-th test case, so a
# long program uses all the cores it is given.
function(candy_test name folder)
  cmake_parse_arguments(T "" "SHARDS" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  candy_warnings(${name})
  candy_precompiled_headers(${name} candy_test_pch)
  set(environment "CANDY_HORDE_CONTENT=${PROJECT_SOURCE_DIR}/content"
                  "CANDY_HORDE_SAVE_DIR=${CMAKE_BINARY_DIR}/test-saves" "SDL_AUDIODRIVER=dummy")
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(test ${name})
    if(T_SHARDS GREATER 1)
      set(test ${name}_${shard})
    endif()
    add_test(NAME ${test} COMMAND ${name} --gtest_brief=1)
    # A hung test fails after ten minutes instead of holding CI to its limit.
    set_tests_properties(${test} PROPERTIES TIMEOUT 600
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
