# The window library, Velmont::Window: the window host (SDL2) and the controls
# that draw text (SDL2_ttf, with FreeType and HarfBuzz), over the main library.

find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)

file(GLOB_RECURSE VELMONT_WINDOW_SOURCES CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/src/fmx/window/*.cpp" "${PROJECT_SOURCE_DIR}/src/fmx/text/*.cpp")
add_library(velmont_window SHARED ${VELMONT_WINDOW_SOURCES})
add_library(Velmont::Window ALIAS velmont_window)
target_include_directories(velmont_window PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(velmont_window PUBLIC velmont_pdfium PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf utf8cpp)
velmont_compile_options(velmont_window)
set_target_properties(velmont_window PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}
  EXPORT_NAME Window
  INSTALL_RPATH "$ORIGIN")
