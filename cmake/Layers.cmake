# One static library per layer of src/, built from every .cpp of its folder, so that adding a file
# to a layer needs no edit here: zr_layer(name folder libraries... [EXCLUDE files...]). The files
# after EXCLUDE (absolute paths, last in the call) belong to another library of the same folder.
function(zr_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  # NAME_windows.cpp is the Windows form of NAME.cpp: each system builds its own.
  foreach(source ${sources})
    if(source MATCHES "_windows\\.cpp$")
      string(REGEX REPLACE "_windows\\.cpp$" ".cpp" posix_form ${source})
      if(WIN32)
        list(REMOVE_ITEM sources ${posix_form})
      else()
        list(REMOVE_ITEM sources ${source})
      endif()
    endif()
  endforeach()
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# One GoogleTest program per tests/ folder, from every .cpp in it.
function(zr_test_folder name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures" ZR_DATA="${PROJECT_SOURCE_DIR}/data"
    ZR_SOURCE="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# Fails configuring when `target` links `forbidden`, directly or through anything it links; the
# message names the chain. Checked once every CMakeLists.txt has been read, so a link added after
# the call is seen too.
function(zr_forbid_link target forbidden)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
                              CALL zr_check_no_link [[${target}]] [[${forbidden}]])")
endfunction()

function(zr_check_no_link target forbidden)
  # Breadth first over the link graph, each library with the chain that reached it: a library's
  # own links stand in LINK_LIBRARIES, an interface library's in INTERFACE_LINK_LIBRARIES.
  set(queue ${target})
  set(chain_${target} ${target})
  set(seen ${target})
  while(queue)
    list(POP_FRONT queue library)
    get_target_property(linked ${library} LINK_LIBRARIES)
    get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS linked interface)
      if(NOT TARGET "${item}" OR item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${item})
      set(chain_${item} ${chain_${library}} ${item})
      if(item STREQUAL forbidden)
        list(JOIN chain_${item} " -> " path)
        message(FATAL_ERROR "${target} must not link ${forbidden}, but does: ${path}")
      endif()
      list(APPEND queue ${item})
    endforeach()
  endwhile()
endfunction()
