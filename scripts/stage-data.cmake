# Lays out the packaged data folder of a build: content, pictures, sounds,
# shaders and translations are linked from the source tree; the fonts are
# copied.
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

# The game's own fonts are committed; the symbol fallback is Debian's.
file(GLOB own_fonts ${SRC}/assets/fonts/*)
foreach(from ${own_fonts})
  get_filename_component(to ${from} NAME)
  file(COPY_FILE ${from} ${data}/assets/fonts/${to} ONLY_IF_DIFFERENT)
endforeach()
set(symbols /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf)
if(EXISTS ${symbols})
  file(COPY_FILE ${symbols} ${data}/assets/fonts/symbols.ttf ONLY_IF_DIFFERENT)
else()
  message(WARNING "font ${symbols} is missing; run scripts/install-deps.sh")
endif()
# Stand-ins an older build staged.
file(REMOVE ${data}/assets/fonts/display.ttf ${data}/assets/fonts/arabic.otf)
