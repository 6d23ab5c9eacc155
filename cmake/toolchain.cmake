set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# Designated initialisers leave fields out on purpose, and small vectors are copied on purpose.
add_compile_options(-Wno-missing-field-initializers -Wno-range-loop-construct)
# GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)

if(SKARVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These let the cache work with precompiled headers, and serve several checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${PROJECT_SOURCE_DIR}/cmake/compile ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

# lld starts the part that is made read-only after relocation where the writable segment starts. Debian 12's mold
# starts it a few bytes before, and such a program loads or not by where its segments happen to fall. Without lld the
# system's linker, slower but as sound, links.
find_program(LLD ld.lld)
if(LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Every program's segments are checked as it is linked, so that one which would load only in some folders fails the
# build wherever it is built.
string(APPEND CMAKE_CXX_LINK_EXECUTABLE " && ${CMAKE_COMMAND} -DPROGRAM=<TARGET> -DREADELF=${CMAKE_READELF} -P "
       "${PROJECT_SOURCE_DIR}/cmake/check_load_layout.cmake")
