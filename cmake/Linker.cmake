# The linker: every test and benchmark program links the whole engine and game (object libraries,
# with debug info), some fifty links a build. LLVM's lld links one of them about three times faster
# than GNU ld (gold about twice); the first of them found is used. BUGBOUND_LINKER=default keeps
# the compiler's own choice.
include(CheckLinkerFlag)
set(BUGBOUND_LINKER "auto" CACHE STRING "Linker: auto (lld, else gold, else the default), lld, gold or default")
if(BUGBOUND_LINKER STREQUAL "auto")
  foreach(candidate lld gold)
    check_linker_flag(CXX "-fuse-ld=${candidate}" BUGBOUND_HAVE_LD_${candidate})
    if(BUGBOUND_HAVE_LD_${candidate})
      add_link_options("-fuse-ld=${candidate}")
      break()
    endif()
  endforeach()
elseif(NOT BUGBOUND_LINKER STREQUAL "default")
  add_link_options("-fuse-ld=${BUGBOUND_LINKER}")
endif()
