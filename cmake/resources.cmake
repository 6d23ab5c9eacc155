# The programs look for their resources in ../share/skarvo, in the build folder as in an installation.
set(share ${PROJECT_BINARY_DIR}/share/skarvo)
file(MAKE_DIRECTORY ${share}/generated/sounds)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${share}/resources SYMBOLIC)

file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/sounds/*.xml)
file(GLOB recipe_parts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/sounds/parts/*.xml)
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  set(sound ${share}/generated/sounds/${name}.wav)
  add_custom_command(OUTPUT ${sound} COMMAND skarvo-synth ${PROJECT_SOURCE_DIR}/resources sounds/${name} ${sound}
                     DEPENDS skarvo-synth ${recipe} ${recipe_parts} COMMENT "Synthesising ${name}")
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(sounds DEPENDS ${sounds})
add_dependencies(whole_game sounds)

install(DIRECTORY resources ${share}/generated DESTINATION share/skarvo)
