# The platform core: files, random numbers and code page 850 (with the header-only ASCII helpers
# and the exercise arena), everything the pure layers use and nothing that draws. Built as its own
# library here and, with fuzz instrumentation, for the fuzz targets.
set(zr_platform_core_sources
    ${CMAKE_CURRENT_LIST_DIR}/cp850.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_names.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dav_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/folder_listing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/random.cpp)
# Its header-only parts: nothing to compile, named here so the include checker knows them as core.
set(zr_platform_core_headers
    ${CMAKE_CURRENT_LIST_DIR}/arena.h
    ${CMAKE_CURRENT_LIST_DIR}/ascii.h
    ${CMAKE_CURRENT_LIST_DIR}/file_names.h
    ${CMAKE_CURRENT_LIST_DIR}/files_system.h
    ${CMAKE_CURRENT_LIST_DIR}/wide_names.h)

# The system calls of the platform come in two forms: NAME.cpp for Linux, NAME_windows.cpp for
# Windows. zr_platform_other_system names the files of the system not built for.
file(GLOB zr_platform_windows_forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_windows.cpp)
set(zr_platform_other_system ${zr_platform_windows_forms})
if(WIN32)
  set(zr_platform_other_system)
  foreach(windows_form ${zr_platform_windows_forms})
    string(REGEX REPLACE "_windows\\.cpp$" ".cpp" posix_form ${windows_form})
    list(APPEND zr_platform_other_system ${posix_form})
    list(TRANSFORM zr_platform_core_sources REPLACE "^${posix_form}$" ${windows_form})
  endforeach()
endif()
