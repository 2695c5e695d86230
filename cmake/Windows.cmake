# The Windows programs beside the SDL2.dll they load, in the build's bin/ as in the installation.
get_target_property(zr_sdl2_dll SDL2::SDL2 IMPORTED_LOCATION_RELEASE)
if(NOT zr_sdl2_dll)
  get_target_property(zr_sdl2_dll SDL2::SDL2 IMPORTED_LOCATION)
endif()
add_custom_target(zr_sdl2_dll ALL
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zr_sdl2_dll}
                          ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/SDL2.dll)

# Each program's standard streams in binary mode from the start, and its manifest (the UTF-8
# code page). Programs of the window subsystem: no console opens beside the window; one started
# from a console writes to it, and a text screen opens one (src/platform/console_streams.h).
# main stays the entry point (the C runtime calls it from WinMainCRTStartup; no SDL2main).
enable_language(RC)
foreach(program planovia relevo)
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE TRUE)
  target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/windows/standard_streams.cpp
                                    ${PROJECT_SOURCE_DIR}/src/platform/windows/utf8_manifest.rc)
endforeach()
