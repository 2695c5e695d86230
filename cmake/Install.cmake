# `cmake --install BUILD --prefix DIR`: the programs and the launcher in DIR/bin, the shipped data
# in DIR/share/zerurozod, desktop entries and the icon the program draws of its own logo, and the
# documentation. Nothing depends on DIR itself except the desktop entries, written at install
# time, so an installation can be made anywhere.

# The icon: the logo screen's panel, drawn headless at build time.
add_executable(zr_make_icon ${PROJECT_SOURCE_DIR}/src/title/icon/make_icon.cpp)
target_link_libraries(zr_make_icon PRIVATE zr_title zr_platform_backends PNG::PNG)
set(zr_icon_sizes 256 128 64 48 32)
set(zr_icon_files)
foreach(size ${zr_icon_sizes})
  list(APPEND zr_icon_files ${CMAKE_BINARY_DIR}/icons/${size}/planovia.png)
endforeach()
add_custom_command(OUTPUT ${zr_icon_files}
                   COMMAND zr_make_icon ${CMAKE_BINARY_DIR}/icons ${zr_icon_sizes}
                   DEPENDS zr_make_icon
                   COMMENT "Drawing the icon")
add_custom_target(zr_icons ALL DEPENDS ${zr_icon_files})

install(TARGETS planovia RUNTIME DESTINATION bin)
if(TARGET relevo)
  install(TARGETS relevo RUNTIME DESTINATION bin)
endif()
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/zerurozod DESTINATION bin)

file(GLOB zr_shipped CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.PLV)
list(APPEND zr_shipped ${PROJECT_SOURCE_DIR}/data/planovia.usi ${PROJECT_SOURCE_DIR}/data/Planovia.APR
     ${PROJECT_SOURCE_DIR}/data/planovia.pcx)
install(FILES ${zr_shipped} DESTINATION share/zerurozod)

foreach(size ${zr_icon_sizes})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/planovia.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/authoring.md
        DESTINATION share/doc/zerurozod)
if(EXISTS ${PROJECT_SOURCE_DIR}/docs/guide-enseignant.md)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/guide-enseignant.md DESTINATION share/doc/zerurozod)
endif()

# Desktop entries name the launcher by its installed path, known only when installing.
set(zr_entries planovia)
if(TARGET relevo)
  list(APPEND zr_entries relevo)
endif()
install(CODE "
  set(entries \"${zr_entries}\")
  set(applications \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\")
  file(MAKE_DIRECTORY \"\${applications}\")
  foreach(entry \${entries})
    file(READ \"${PROJECT_SOURCE_DIR}/packaging/\${entry}.desktop.in\" text)
    string(REPLACE \"@LAUNCHER@\" \"\${CMAKE_INSTALL_PREFIX}/bin/zerurozod\" text \"\${text}\")
    file(WRITE \"\${applications}/\${entry}.desktop\" \"\${text}\")
    message(STATUS \"Installing: \${applications}/\${entry}.desktop\")
  endforeach()
")
