# The platform core: files, random numbers and code page 850 (with the header-only ASCII helpers
# and the exercise arena), everything the pure layers use and nothing that draws. Built as its own
# library here and, with fuzz instrumentation, for the fuzz targets.
set(zr_platform_core_sources
    ${CMAKE_CURRENT_LIST_DIR}/cp850.cpp
    ${CMAKE_CURRENT_LIST_DIR}/files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/random.cpp)
# Its header-only parts: nothing to compile, named here so the include checker knows them as core.
set(zr_platform_core_headers
    ${CMAKE_CURRENT_LIST_DIR}/arena.h
    ${CMAKE_CURRENT_LIST_DIR}/ascii.h)
