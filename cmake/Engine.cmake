# Locates the PDFium engine build that the library links against.
#
# PDFIUM_LIBRARY (cache variable, or the environment variable of that name)
# names any libpdfium.so of the same interface; the default is the pinned build
# that scripts/setup fetches into .deps/.

set(VELMONT_PINNED_ENGINE "${PROJECT_SOURCE_DIR}/.deps/pdfium/libpdfium.so")
if(DEFINED ENV{PDFIUM_LIBRARY} AND NOT "$ENV{PDFIUM_LIBRARY}" STREQUAL "")
  set(_velmont_engine_default "$ENV{PDFIUM_LIBRARY}")
else()
  set(_velmont_engine_default "${VELMONT_PINNED_ENGINE}")
endif()
set(PDFIUM_LIBRARY "${_velmont_engine_default}" CACHE FILEPATH "The PDFium shared library to build against")

if(NOT EXISTS "${PDFIUM_LIBRARY}")
  message(FATAL_ERROR "PDFium engine not found at ${PDFIUM_LIBRARY}. "
                      "Run scripts/setup, or set PDFIUM_LIBRARY to an engine build.")
endif()
message(STATUS "PDFium engine: ${PDFIUM_LIBRARY}")

add_library(Velmont::Engine SHARED IMPORTED)
set_target_properties(Velmont::Engine PROPERTIES
  IMPORTED_LOCATION "${PDFIUM_LIBRARY}"
  IMPORTED_SONAME "libpdfium.so")
