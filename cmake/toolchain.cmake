# Table rows leave out the columns that they do not need.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 sees overlapping copies in ordinary string concatenation.
  add_compile_options(-Wno-restrict)
endif()
include_directories(${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Everything that runs the game links this; the baker does not.
add_library(veltran_checks INTERFACE)
if(VELTRAN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(veltran_checks INTERFACE ${sanitizers} -Wno-maybe-uninitialized)
  target_link_options(veltran_checks INTERFACE ${sanitizers})
endif()

# The library of one top-level folder. The other arguments are the libraries that it links.
function(veltran_layer folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(veltran_${folder} STATIC ${sources})
  target_link_libraries(veltran_${folder} PUBLIC veltran_checks ${ARGN})
endfunction()
