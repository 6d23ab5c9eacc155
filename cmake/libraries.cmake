find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 box2d bullet openal pugixml sqlite3 libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

find_path(FONT_FOLDER Play-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/play TTF REQUIRED)
