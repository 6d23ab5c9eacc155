# The desktop's entry and icon. The icon is drawn by the game's own rasteriser at the sizes that desktops look for.
set(icons ${PROJECT_BINARY_DIR}/share/icons/hicolor)
foreach(size 16 24 32 48 64 128 256 512)
  set(folder ${icons}/${size}x${size}/apps)
  add_custom_command(OUTPUT ${folder}/skarvo.png COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND skarvo-icon ${PROJECT_SOURCE_DIR}/desktop skarvo ${size} ${folder}/skarvo.png
                     DEPENDS skarvo-icon ${PROJECT_SOURCE_DIR}/desktop/skarvo.svg COMMENT "Drawing the ${size} px icon")
  list(APPEND icon_files ${folder}/skarvo.png)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_files})

install(DIRECTORY ${icons} DESTINATION share/icons)
install(FILES desktop/skarvo.svg DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "set(desktop_entry_template \"${PROJECT_SOURCE_DIR}/desktop/skarvo.desktop.in\")")
install(SCRIPT cmake/install_desktop_entry.cmake)
