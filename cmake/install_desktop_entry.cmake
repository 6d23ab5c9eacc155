# Run by `cmake --install`: the entry names the game by its full path, so that it starts from whatever prefix it is in.
set(exec "${CMAKE_INSTALL_PREFIX}/bin/skarvo")
# Quoted as an argument of Exec, then escaped as a desktop entry's string.
foreach(special "\\" "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" exec "${exec}")
endforeach()
string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
string(REPLACE "%" "%%" exec "${exec}")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/skarvo.desktop")
message(STATUS "Installing: ${entry}")
configure_file(${desktop_entry_template} ${entry} @ONLY)
