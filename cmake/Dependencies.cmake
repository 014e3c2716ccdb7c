# Third-party libraries, all from Debian's packages (scripts/bootstrap.sh installs them).
# Header-only libraries are reached through a shim include folder so that the web build,
# whose toolchain must never see /usr/include, can use them too.
set(VANDROSK_SHIM_INCLUDE ${CMAKE_BINARY_DIR}/shim-include)
file(MAKE_DIRECTORY ${VANDROSK_SHIM_INCLUDE})
foreach(lib nlohmann tweeny)
  if(EXISTS /usr/include/${lib} AND NOT EXISTS ${VANDROSK_SHIM_INCLUDE}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${VANDROSK_SHIM_INCLUDE}/${lib} SYMBOLIC)
  endif()
endforeach()
if(NOT EXISTS ${VANDROSK_SHIM_INCLUDE}/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp not found: run scripts/bootstrap.sh")
endif()
set(VANDROSK_STB_INCLUDE /usr/include/stb)
if(NOT EXISTS ${VANDROSK_STB_INCLUDE}/stb_truetype.h)
  message(FATAL_ERROR "stb_truetype.h not found: run scripts/bootstrap.sh")
endif()

add_library(thirdparty_headers INTERFACE)
target_include_directories(thirdparty_headers SYSTEM INTERFACE ${VANDROSK_SHIM_INCLUDE} ${VANDROSK_STB_INCLUDE})

if(NOT VANDROSK_WEB)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CAIRO IMPORTED_TARGET cairo)
  find_package(SDL2 CONFIG)
  find_package(SDL2_mixer CONFIG)
  if(VANDROSK_TESTS)
    find_package(GTest REQUIRED)
  endif()
  if(VANDROSK_BENCH)
    find_package(benchmark)
  endif()
endif()

# The bundled fonts: copied from Debian's fonts-dejavu-core into the build's asset folder.
set(VANDROSK_FONT_DIR /usr/share/fonts/truetype/dejavu)
