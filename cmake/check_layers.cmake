# Each layer knows only the one below. Run as a script, by the build and by scripts/lint.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)

function(forbid folder includes why)
  file(GLOB_RECURSE files ${root}/${folder}/*.[ch]pp)
  foreach(file ${files})
    file(STRINGS ${file} found REGEX "^#include [<\"](${includes})")
    if(found)
      message(SEND_ERROR "${file}: ${found}: ${why}")
    endif()
  endforeach()
endfunction()

forbid(src/engine "game/|app/|drive/" "the engine knows nothing of the game")
forbid(src/game "app/|drive/" "the game knows nothing of what runs it")
forbid(src/game "SDL|GL|EGL|AL/|box2d|bt[A-Z]|curl|sqlite3|pugi|ft2build|engine/render/gl/|engine/.*/actor"
       "libraries stay inside the engine")
