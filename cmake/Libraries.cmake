# Third-party libraries. scripts/packages.txt names the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)

# The archive, so that the table loader's calls for each attribute go straight to their code, not through a lookup.
find_package(pugixml CONFIG REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer libcurl libzip)
pkg_check_modules(graphics REQUIRED IMPORTED_TARGET SDL2_image glesv2 freetype2)
pkg_check_modules(window REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(serving REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libzip)
