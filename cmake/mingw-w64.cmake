# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread needs). Libraries are looked for in the prefixes given, never in the system's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(zr_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zr_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zr_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${zr_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${zr_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The libraries built for Windows (scripts/windows-deps.sh) are found in their own prefix.
if(ZR_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZR_WINDOWS_DEPS})
endif()
