# The browser build's link: the programs' loops yield to the page through ASYNCIFY, the working
# folder is the browser's storage (IDBFS), and the page's own script runs inside the module.
# The shipped files go in a package of their own, copied into the storage at the first visit.
set(zr_web_page_dir ${PROJECT_SOURCE_DIR}/src/platform/web/pages)
file(GLOB zr_web_shipped CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.PLV)
list(APPEND zr_web_shipped ${PROJECT_SOURCE_DIR}/data/planovia.usi
     ${PROJECT_SOURCE_DIR}/data/Planovia.APR ${PROJECT_SOURCE_DIR}/data/planovia.pcx)
set(zr_web_preload)
foreach(file ${zr_web_shipped})
  get_filename_component(name ${file} NAME)
  list(APPEND zr_web_preload "SHELL:--preload-file ${file}@/shipped/${name}")
endforeach()
foreach(program planovia relevo)
  target_link_options(${program} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web -lidbfs.js
    "SHELL:--pre-js ${zr_web_page_dir}/program_storage.js" ${zr_web_preload})
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS
               ${zr_web_page_dir}/program_storage.js ${zr_web_shipped})
endforeach()
