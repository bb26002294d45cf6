# How every file is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields at their defaults on purpose, and g++ 12 gives false alarms
# of the other kinds inside std::string and std::optional.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers
                    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-stringop-overflow;-Wno-maybe-uninitialized>")

set(TOLM_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
if(TOLM_SANITIZERS)
  add_compile_options(-fsanitize=${TOLM_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TOLM_SANITIZERS})
endif()

# Links the fuzz targets with libFuzzer, and builds nothing else.
option(TOLM_FUZZ "Build the fuzz targets for libFuzzer" OFF)
if(TOLM_FUZZ)
  # clang 14 cannot emit the function-type check beside the fuzzer's counters in coroutines.
  add_compile_options(-fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share results, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Some libraries ask for this flag, and a precompiled header only fits files that agree on it.
add_compile_options(-pthread)
