# Warnings and sanitizers shared by every target of the project.

set(VELMONT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)

function(velmont_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(VELMONT_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VELMONT_SANITIZE)
    target_compile_options(${target} PRIVATE ${VELMONT_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${VELMONT_SANITIZER_FLAGS})
  endif()
endfunction()
