# The programs look for their resources in ../share/skarvo, in the build folder as in an installation.
set(share ${PROJECT_BINARY_DIR}/share/skarvo)
file(MAKE_DIRECTORY ${share}/generated/sounds)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${share}/resources SYMBOLIC)

install(DIRECTORY resources ${share}/generated DESTINATION share/skarvo)
