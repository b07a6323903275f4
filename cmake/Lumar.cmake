# Shared build helpers: one warning set, sanitizers, and the module / test / bench targets.
#
# Each folder of engine/, game/ and server/ is one static library made by lumar_module(), so a
# change shows in review as one explicit source list. lumar_engine, lumar_game and lumar_server
# are umbrella targets over all modules of their side.

find_package(PkgConfig REQUIRED)

# The debug build links the modules as shared libraries so that the many test executables do not
# each carry a copy of the whole game; release builds stay static.
option(LUMAR_SHARED_MODULES "Build the engine, game and server modules as shared libraries" OFF)
if(LUMAR_SHARED_MODULES)
  set(LUMAR_MODULE_KIND SHARED)
  # Installed programs find the modules beside them in ../lib/lumar.
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/lumar")
else()
  set(LUMAR_MODULE_KIND STATIC)
endif()

set(LUMAR_CONTENT_DIR "${PROJECT_SOURCE_DIR}/content" CACHE PATH "Default resources root")

# CI builds with warnings as errors: .ci/run sets LUMAR_WERROR=ON in the environment, which is the
# option's default when a build folder is first configured.
if(DEFINED ENV{LUMAR_WERROR})
  set(lumar_werror_default "$ENV{LUMAR_WERROR}")
else()
  set(lumar_werror_default OFF)
endif()
option(LUMAR_WERROR "Treat compiler warnings as errors" ${lumar_werror_default})

if(LUMAR_BUILD_TESTS)
  include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)
endif()

function(lumar_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wno-unused-parameter)
  if(LUMAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12's -Wrestrict misreads std::string's inlined copies at -O3 (GCC bug 105651): a warning,
    # never an error, there.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
  endif()
endfunction()

function(lumar_apply_common target)
  lumar_apply_warnings(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(LUMAR_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# lumar_program_allocator(<target>): the program allocates through jemalloc, set up by
# app/ProgramAllocator.cpp (small pages, a background thread that returns free pages). Sanitizer and
# fuzz builds keep the allocator they bring.
function(lumar_program_allocator target)
  if(LUMAR_SANITIZE OR LUMAR_FUZZ)
    return()
  endif()
  find_library(LUMAR_JEMALLOC_LIB jemalloc REQUIRED)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app/ProgramAllocator.cpp)
  target_link_libraries(${target} PRIVATE ${LUMAR_JEMALLOC_LIB})
endfunction()

# lumar_module(NAME <target> SIDE engine|game|server SOURCES ... [DEPS ...])
function(lumar_module)
  cmake_parse_arguments(M "" "NAME;SIDE" "SOURCES;DEPS" ${ARGN})
  add_library(${M_NAME} ${LUMAR_MODULE_KIND} ${M_SOURCES})
  lumar_apply_common(${M_NAME})
  target_compile_definitions(${M_NAME} PUBLIC LUMAR_CONTENT_DIR="${LUMAR_CONTENT_DIR}")
  if(M_DEPS)
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY LUMAR_${M_SIDE}_MODULES ${M_NAME})
  if(LUMAR_BUILD_TESTS)
    # Deferred to the end of the module's folder, when its libraries are all linked.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL lumar_module_header_check [[${M_NAME}]])")
  endif()
  if(LUMAR_SHARED_MODULES)
    install(TARGETS ${M_NAME} LIBRARY DESTINATION lib/lumar)
  endif()
endfunction()

# lumar_test(NAME <target> SOURCES ... DEPS ... [LABELS ...] [ENVIRONMENT VAR=value ...] [COST n])
# Every test executable is registered with CTest test by test. COST (about the seconds its longest
# tests take) makes CTest start them first, before a build folder has times of its own.
function(lumar_test)
  cmake_parse_arguments(T "" "NAME;COST" "SOURCES;DEPS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  lumar_apply_common(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  set(props "")
  if(LUMAR_SANITIZE)
    # Leaks inside system libraries (audio, D-Bus, GL) are not ours.
    list(APPEND T_ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  if(T_LABELS OR T_ENVIRONMENT OR T_COST)
    set(props PROPERTIES)
  endif()
  if(T_COST)
    list(APPEND props COST ${T_COST})
  endif()
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(T_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    ${props})
endfunction()

# lumar_bench(NAME <target> SOURCES ... DEPS ...): with the programs' allocator set-up.
function(lumar_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  lumar_apply_common(${B_NAME})
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
  lumar_program_allocator(${B_NAME})
endfunction()

add_library(lumar_engine INTERFACE)
add_library(lumar_game INTERFACE)
add_library(lumar_server INTERFACE)

function(lumar_finish_umbrellas)
  get_property(engine_modules GLOBAL PROPERTY LUMAR_engine_MODULES)
  get_property(game_modules GLOBAL PROPERTY LUMAR_game_MODULES)
  target_link_libraries(lumar_engine INTERFACE ${engine_modules})
  target_link_libraries(lumar_game INTERFACE ${game_modules} lumar_engine)
  get_property(server_modules GLOBAL PROPERTY LUMAR_server_MODULES)
  target_link_libraries(lumar_server INTERFACE ${server_modules} lumar_engine_core)
endfunction()
