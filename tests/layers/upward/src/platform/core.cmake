# The fixture's platform core: a compiled file and a header-only one.
set(zr_platform_core_sources ${CMAKE_CURRENT_LIST_DIR}/files.cpp ${CMAKE_CURRENT_LIST_DIR}/random.cpp)
set(zr_platform_core_headers ${CMAKE_CURRENT_LIST_DIR}/ascii.h)
