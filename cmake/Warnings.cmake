# bugbound_warnings(target): the house warning set; errors when BUGBOUND_WERROR is on.
function(bugbound_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local) # clang (the fuzz build) has no such option
  endif()
  if(BUGBOUND_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(BUGBOUND_VALIDATE)
    target_compile_definitions(${target} PRIVATE BUGBOUND_VALIDATE=1)
  endif()
endfunction()

# bugbound_link(target): links the engine and the game. Both are object libraries, whose objects
# only reach a program that names them directly.
function(bugbound_link target)
  target_link_libraries(${target} PRIVATE bugbound_game bugbound_engine)
endfunction()

# bugbound_link_engine(target): links the engine alone, for programs of the engine layer (its
# tests): they see only the engine's include root, and a game symbol does not link.
function(bugbound_link_engine target)
  target_link_libraries(${target} PRIVATE bugbound_engine)
endfunction()
