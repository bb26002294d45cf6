# The libraries that Tolm stands on. Their Debian packages are in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Unicode REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 epoxy)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET pangocairo librsvg-2.0 libjpeg libpng)
# ALSA, under OpenAL, only to be asked quietly whether there is a sound card.
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal alsa)
pkg_check_modules(Films REQUIRED IMPORTED_TARGET
                  libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(Network REQUIRED IMPORTED_TARGET libcurl libcrypto)
# The English names of languages.
pkg_check_modules(Languages REQUIRED IMPORTED_TARGET icu-uc)
