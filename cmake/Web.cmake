# The WebAssembly build (configured with emcmake): what every target shares, and web apps as pages.
# Emscripten needs NODE_PATH=/usr/share/nodejs (Debian's acorn) for optimised builds.
if(NOT "$ENV{NODE_PATH}" MATCHES "/usr/share/nodejs")
  message(WARNING "NODE_PATH does not name /usr/share/nodejs: optimised web builds will fail to link")
endif()

# Built for size: the wasm is most of what a player downloads before the game starts. -Os takes
# over a quarter off it (gzipped) against -O3; a frame costs ~0.5 ms more, -Oz saves 1.5 % more
# but walks slower.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

# JavaScript-based exceptions, not wasm ones: the host's main loop leaves main() by a JavaScript
# throw, and with wasm exceptions that throw would run the destructors of main()'s objects (the
# host, the game) while the page goes on using them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

set(VANDROSK_WEB_OUT ${CMAKE_BINARY_DIR}/web)
# The game's assets where every web page finds them: the art, the sounds and the fonts (the web
# host reads the fonts from /assets/fonts).
set(VANDROSK_WEB_GAME_ASSETS ${CMAKE_SOURCE_DIR}/assets/library@/assets/library
    ${CMAKE_SOURCE_DIR}/assets/sounds@/assets/sounds ${CMAKE_SOURCE_DIR}/assets/fonts@/assets/fonts)
set(VANDROSK_WEB_PAGE ${CMAKE_SOURCE_DIR}/platform/app/web/page.html.in)
# Everything the web build makes: the pages and the web tests.
add_custom_target(web ALL)

# The fonts of the web pages, cut to the characters that the game's text can use (the content
# tables, the messages of the code and the art's own text, with ASCII and Latin-1), with their
# licence. The pages take them from here instead of assets/fonts.
set(VANDROSK_WEB_FONTS ${CMAKE_BINARY_DIR}/web-fonts)
set(VANDROSK_WEB_FONT_CHARACTERS ${CMAKE_BINARY_DIR}/web-font-characters.txt)
set(VANDROSK_WEB_FONT_FILES ${VANDROSK_WEB_FONTS}/DejaVuSans.ttf ${VANDROSK_WEB_FONTS}/DejaVuSans-Bold.ttf
    ${VANDROSK_WEB_FONTS}/LICENSE.DejaVu)
find_program(VANDROSK_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(text_folders game engine editions portal_sdk assets/library)
set(text_sources "")
foreach(folder ${text_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/${folder}/*.json)
  list(APPEND text_sources ${found})
endforeach()
list(TRANSFORM text_folders PREPEND ${CMAKE_SOURCE_DIR}/)
add_custom_command(
  OUTPUT ${VANDROSK_WEB_FONT_FILES} ${VANDROSK_WEB_FONT_CHARACTERS}
  COMMAND ${VANDROSK_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/web/cut_fonts.py --out ${VANDROSK_WEB_FONTS}
          --characters ${VANDROSK_WEB_FONT_CHARACTERS}
          --font ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-Bold.ttf
          --text-from ${text_folders}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE.DejaVu ${VANDROSK_WEB_FONTS}/
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/cut_fonts.py ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf
          ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-Bold.ttf ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE.DejaVu
          ${text_sources}
  COMMENT "Cutting the fonts to the game's characters")
add_custom_target(web_fonts DEPENDS ${VANDROSK_WEB_FONT_FILES})
# A folder the build makes: the target that makes it and its files, for the pages that pack it.
set_property(GLOBAL PROPERTY "vandrosk_web_folder_target ${VANDROSK_WEB_FONTS}" web_fonts)
set_property(GLOBAL PROPERTY "vandrosk_web_folder_files ${VANDROSK_WEB_FONTS}" ${VANDROSK_WEB_FONT_FILES})

# vandrosk_add_web_assets(<name> SOURCES <folder or file> ... [SKIP <name> ...])
# Lays out build-web/web-assets/<name> for a page's package (ASSETS or LATE_ASSETS
# ${VANDROSK_WEB_ASSETS_<name>}@<mount>): the files of the source folders (but for the entries at
# their top named in SKIP) and the source files, every JSON file without the whitespace between
# its tokens (tools/web/pack_assets.py). The assets in the repository stay what is edited.
function(vandrosk_add_web_assets name)
  cmake_parse_arguments(PACK "" "" "SOURCES;SKIP" ${ARGN})
  set(out ${CMAKE_BINARY_DIR}/web-assets/${name})
  set(inputs "")
  set(outputs "")
  set(skip_args "")
  foreach(entry ${PACK_SKIP})
    list(APPEND skip_args --skip ${entry})
  endforeach()
  foreach(source ${PACK_SOURCES})
    if(IS_DIRECTORY ${source})
      file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
      foreach(file ${files})
        string(REGEX REPLACE "/.*" "" top ${file})
        if(NOT top IN_LIST PACK_SKIP)
          list(APPEND inputs ${source}/${file})
          list(APPEND outputs ${out}/${file})
        endif()
      endforeach()
    else()
      get_filename_component(file ${source} NAME)
      list(APPEND inputs ${source})
      list(APPEND outputs ${out}/${file})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${VANDROSK_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/web/pack_assets.py --out ${out} ${skip_args} ${PACK_SOURCES}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/pack_assets.py ${inputs}
    COMMENT "Packing the assets of ${name} for the web")
  add_custom_target(web_assets_${name} DEPENDS ${outputs})
  set_property(GLOBAL PROPERTY "vandrosk_web_folder_target ${out}" web_assets_${name})
  set_property(GLOBAL PROPERTY "vandrosk_web_folder_files ${out}" ${outputs})
  set(VANDROSK_WEB_ASSETS_${name} ${out} PARENT_SCOPE)
endfunction()

# The files of an asset folder for a package: the made folder's own list and the target that makes
# it, or what the folder holds (and no target).
function(vandrosk_web_folder_files folder files_var maker_var)
  get_property(maker GLOBAL PROPERTY "vandrosk_web_folder_target ${folder}")
  if(maker)
    get_property(files GLOBAL PROPERTY "vandrosk_web_folder_files ${folder}")
  else()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
  endif()
  set(${files_var} ${files} PARENT_SCOPE)
  set(${maker_var} ${maker} PARENT_SCOPE)
endfunction()

# vandrosk_add_web_app(<name> SOURCES ... [LIBS ...] [TITLE text]
#                      [ASSETS <folder>@<mount> ...] [LATE_ASSETS <folder>@<mount> ...])
# A page in build-web/web/<name>/: index.html, <name>.js, <name>.wasm and the packages.
#   ASSETS are preloaded: the page downloads them before main() runs.
#   LATE_ASSETS arrive while the game already runs (a preloader shows their progress through
#   LoadProgress); their files appear once the whole package is in.
function(vandrosk_add_web_app name)
  cmake_parse_arguments(APP "" "TITLE" "SOURCES;LIBS;ASSETS;LATE_ASSETS" ${ARGN})
  if(NOT APP_TITLE)
    set(APP_TITLE ${name})
  endif()
  set(out ${VANDROSK_WEB_OUT}/${name})
  string(MAKE_C_IDENTIFIER "create_${name}" factory)

  add_executable(${name} ${APP_SOURCES})
  target_link_libraries(${name} PRIVATE platform_web ${APP_LIBS})
  set_target_properties(${name} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${out})
  target_link_options(${name} PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=${factory} -sENVIRONMENT=web
                      -sFORCE_FILESYSTEM=1)
  foreach(asset ${APP_ASSETS})
    string(REPLACE "@" ";" parts ${asset})
    list(GET parts 0 folder)
    target_link_options(${name} PRIVATE "SHELL:--preload-file ${asset}")
    vandrosk_web_folder_files(${folder} files maker)
    if(maker)
      add_dependencies(${name} ${maker})
    endif()
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${files})
  endforeach()

  if(APP_LATE_ASSETS)
    set(data ${out}/${name}-late.data)
    set(prejs ${CMAKE_CURRENT_BINARY_DIR}/${name}-late-pre.js)
    set(packager_args "")
    set(late_files "")
    set(late_makers "")
    foreach(asset ${APP_LATE_ASSETS})
      string(REPLACE "@" ";" parts ${asset})
      list(GET parts 0 folder)
      list(APPEND packager_args --preload ${asset})
      vandrosk_web_folder_files(${folder} files maker)
      list(APPEND late_files ${files})
      list(APPEND late_makers ${maker})
    endforeach()
    add_custom_command(
      OUTPUT ${data} ${prejs}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${data} ${packager_args}
              --separate-metadata --js-output=${CMAKE_CURRENT_BINARY_DIR}/${name}-late.js
      COMMAND ${CMAKE_COMMAND} -DMETADATA=${CMAKE_CURRENT_BINARY_DIR}/${name}-late.js.metadata
              -DURL=${name}-late.data -DOUT=${prejs} -P ${CMAKE_SOURCE_DIR}/cmake/WebLatePackage.cmake
      DEPENDS ${late_files} ${CMAKE_SOURCE_DIR}/cmake/WebLatePackage.cmake
      COMMENT "Packing the late assets of ${name}")
    add_custom_target(${name}-late DEPENDS ${data} ${prejs})
    if(late_makers)
      add_dependencies(${name}-late ${late_makers})
    endif()
    add_dependencies(${name} ${name}-late)
    target_link_options(${name} PRIVATE "SHELL:--pre-js ${prejs}")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${prejs})
  endif()

  set(WEB_TITLE ${APP_TITLE})
  set(WEB_SCRIPT ${name}.js)
  set(WEB_FACTORY ${factory})
  configure_file(${VANDROSK_WEB_PAGE} ${out}/index.html @ONLY)
  add_dependencies(web ${name})
endfunction()
