# The Windows programs beside the SDL2.dll they load, in the build's bin/ as in the installation.
get_target_property(zr_sdl2_dll SDL2::SDL2 IMPORTED_LOCATION_RELEASE)
if(NOT zr_sdl2_dll)
  get_target_property(zr_sdl2_dll SDL2::SDL2 IMPORTED_LOCATION)
endif()
add_custom_target(zr_sdl2_dll ALL
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zr_sdl2_dll}
                          ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/SDL2.dll)

# The icon of the programs and of the installer, drawn by a script of the tree.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(zr_icon ${CMAKE_BINARY_DIR}/zerurozod.ico)
add_custom_command(OUTPUT ${zr_icon}
                   COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/windows/make_icon.py
                           ${zr_icon}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/make_icon.py)
add_custom_target(zr_icon ALL DEPENDS ${zr_icon})

# Each program's standard streams in binary mode from the start, and its resources (the icon,
# the manifest's UTF-8 code page). Programs of the window subsystem: no console opens beside the
# window; one started from a console writes to it, and a text screen opens one
# (src/platform/console_streams.h). main stays the entry point (the C runtime calls it from
# WinMainCRTStartup; no SDL2main).
enable_language(RC)
set(zr_resources ${PROJECT_SOURCE_DIR}/src/platform/windows/resources.rc)
foreach(program planovia relevo)
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE TRUE)
  target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/windows/standard_streams.cpp
                                    ${zr_resources})
  # The resource compiler finds the icon in the build folder, made before it.
  target_compile_options(${program} PRIVATE $<$<COMPILE_LANGUAGE:RC>:-I${CMAKE_BINARY_DIR}>)
  add_dependencies(${program} zr_icon)
endforeach()
set_source_files_properties(${zr_resources} TARGET_DIRECTORY planovia PROPERTIES OBJECT_DEPENDS
                            ${zr_icon})
