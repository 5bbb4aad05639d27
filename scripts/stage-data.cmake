# Lays out the packaged data folder of a build: content, pictures, sounds,
# shaders and translations are linked from the source tree; the fonts are
# copied from Debian's font packages.
set(data ${DST}/data)
file(MAKE_DIRECTORY ${data}/assets/fonts)
# A folder the source tree lacks is left out; a link left dangling by a moved
# source tree is laid anew.
foreach(item content translations assets/ki assets/quingames assets/audio assets/shaders)
  if(NOT EXISTS ${SRC}/${item})
    continue()
  endif()
  if(IS_SYMLINK ${data}/${item} AND NOT EXISTS ${data}/${item})
    file(REMOVE ${data}/${item})
  endif()
  if(NOT EXISTS ${data}/${item})
    file(CREATE_LINK ${SRC}/${item} ${data}/${item} SYMBOLIC)
  endif()
endforeach()

set(fonts
  "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|display.ttf"
  "/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf|arabic.otf"
  "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf|symbols.ttf")
foreach(pair ${fonts})
  string(REPLACE "|" ";" parts ${pair})
  list(GET parts 0 from)
  list(GET parts 1 to)
  if(EXISTS ${from})
    file(COPY_FILE ${from} ${data}/assets/fonts/${to} ONLY_IF_DIFFERENT)
  else()
    message(WARNING "font ${from} is missing; run scripts/install-deps.sh")
  endif()
endforeach()
