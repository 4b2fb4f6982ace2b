# The API reference: Doxygen over the public headers, whose // comments it
# reads as documentation (docs/doxygen-filter).
#   cmake --build build --target docs    -> build/docs/api/html/index.html
# A Doxygen warning fails it, and the test ApiReference runs it with the
# suite, so that a comment Doxygen cannot read is caught where it is written.

find_program(VELMONT_DOXYGEN doxygen DOC "Doxygen, for the API reference (scripts/setup installs it)")
set(VELMONT_DOCS_DIR ${PROJECT_BINARY_DIR}/docs/api)
configure_file(docs/Doxyfile.in ${PROJECT_BINARY_DIR}/docs/Doxyfile @ONLY)

if(VELMONT_DOXYGEN)
  add_custom_target(docs
    COMMAND ${VELMONT_DOXYGEN} ${PROJECT_BINARY_DIR}/docs/Doxyfile
    COMMENT "API reference in ${VELMONT_DOCS_DIR}/html"
    VERBATIM)
else()
  add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -E echo "doxygen is not installed (scripts/setup installs it)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()

if(VELMONT_BUILD_TESTS)
  if(VELMONT_DOXYGEN)
    add_test(NAME ApiReference COMMAND ${VELMONT_DOXYGEN} ${PROJECT_BINARY_DIR}/docs/Doxyfile)
  else()
    # scripts/setup installs Doxygen, so CI always runs it; a developer's
    # machine without it skips the test and says why.
    add_test(NAME ApiReference
             COMMAND sh -c "echo 'doxygen is not installed (scripts/setup installs it): the API reference is not built'; exit 77")
    set_tests_properties(ApiReference PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endif()
