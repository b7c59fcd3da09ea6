# make uninstall: cmake -DPREFIX=FOLDER -P uninstall.cmake
#
# Removes each file the manifest in FOLDER records while it is still the
# copy install made; a file the user changed stays, and one line says so,
# as do the files the user made. The folder goes too once it is empty.

include("${CMAKE_CURRENT_LIST_DIR}/manifest.cmake")

if(NOT PREFIX)
  message(FATAL_ERROR "Give the folder stihoplet is installed in: cmake -DPREFIX=FOLDER -P uninstall.cmake")
endif()
get_filename_component(_folder "${PREFIX}" ABSOLUTE)
if(NOT EXISTS "${_folder}/${STIHOPLET_MANIFEST_NAME}")
  message(NOTICE "Nothing to uninstall: ${_folder} holds no record of an install")
  return()
endif()

stihoplet_read_manifest("${_folder}")
get_property(_paths GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS)
get_property(_sums GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS)
foreach(_path _recorded IN ZIP_LISTS _paths _sums)
  stihoplet_manifest_file("${_folder}" "${_path}" _file)
  if(NOT EXISTS "${_file}" OR IS_DIRECTORY "${_file}")
    continue()
  endif()
  file(SHA256 "${_file}" _present)
  if(_present STREQUAL _recorded)
    message(STATUS "Removing: ${_file}")
    file(REMOVE "${_file}")
  else()
    message(NOTICE "Kept ${_file}, which you changed")
  endif()
endforeach()
file(REMOVE "${_folder}/${STIHOPLET_MANIFEST_NAME}")

# rmdir removes the folder only when nothing is left in it.
execute_process(COMMAND rmdir -- "${_folder}" RESULT_VARIABLE _kept ERROR_QUIET)
if(_kept)
  message(STATUS "${_folder} stays: it holds files of your own")
else()
  message(STATUS "Removed ${_folder}")
endif()
