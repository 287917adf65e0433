# Warnings are errors in our own code (not in Qt's or GoogleTest's headers, which come in as system includes).
function(tintora_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX /permissive-)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  endif()
endfunction()
