# One source folder, one static library: tulva_folder(NAME <name> [DEPS <targets...>])
# takes every .cpp/.h below the calling folder (but a room's, a sub-folder with a CMakeLists.txt
# of its own), so adding a unit needs no edit here.
set(TULVA_PCH_HEADER ${PROJECT_SOURCE_DIR}/src/platform/Pch.h)

# One precompiled header for the whole build, reused by every library, plug-in and test program
# (a header of its own per target took some 170 MB each). The compiler takes a reused header only
# where every macro it was built with is defined alike, so its owner links just the Qt modules
# that every target links; a target's further macros are fine while the header never reads them.
add_library(tulva_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/Pch.cpp)
target_link_libraries(tulva_pch PRIVATE Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(tulva_pch PRIVATE ${TULVA_PCH_HEADER})
function(tulva_use_pch target)
  target_precompile_headers(${target} REUSE_FROM tulva_pch)
endfunction()

function(tulva_folder)
  cmake_parse_arguments(F "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A sub-folder with a CMakeLists.txt of its own is a room: its files are its own library's.
  file(GLOB_RECURSE rooms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(room ${rooms})
    get_filename_component(room_dir ${room} DIRECTORY)
    set(kept)
    foreach(source ${sources})
      string(FIND "${source}" "${room_dir}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept ${source})
      endif()
    endforeach()
    set(sources ${kept})
  endforeach()
  add_library(tulva_${F_NAME} STATIC ${sources})
  target_include_directories(tulva_${F_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tulva_${F_NAME} PUBLIC ${F_DEPS})
  tulva_use_pch(tulva_${F_NAME})
  # AUTOMOC does not notice a header added since its last run (its step depends on the headers it
  # saw before): when the folder's list of files changes, drop its stamp so that it runs again.
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/tulva_${F_NAME}_files.txt)
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
    if(NOT previous STREQUAL "${sources}")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/tulva_${F_NAME}_autogen/timestamp)
    endif()
  endif()
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${sources}")
endfunction()

# A plug-in library: exactly the names its version script lists are visible.
function(tulva_plugin)
  cmake_parse_arguments(P "" "NAME;MAP" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${P_NAME} SHARED ${sources})
  target_link_libraries(${P_NAME} PRIVATE ${P_DEPS})
  # The library's own folder first: platform/LibraryExports.inc includes its Exports.inc.
  target_include_directories(${P_NAME} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  tulva_use_pch(${P_NAME})
  target_link_options(${P_NAME} PRIVATE
      -Wl,--version-script=${P_MAP} -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  set_target_properties(${P_NAME} PROPERTIES LINK_DEPENDS ${P_MAP})
endfunction()
