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
  if(CANDY_SANITIZE)
    # GCC's flow analysis under the sanitizers reports uninitialised reads inside the
    # standard library (std::regex, std::optional) that do not happen.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# candy_test(name folder libs...): one GoogleTest executable of every .cpp under the folder.
function(candy_test name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  candy_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # A hung test fails after ten minutes instead of holding CI to its limit.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "CANDY_HORDE_CONTENT=${PROJECT_SOURCE_DIR}/content;CANDY_HORDE_SAVE_DIR=${CMAKE_BINARY_DIR}/test-saves;SDL_AUDIODRIVER=dummy")
endfunction()
