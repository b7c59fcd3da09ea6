# make uninstall: cmake -DPREFIX=FOLDER -P uninstall.cmake
#
# Removes each file the manifest in FOLDER records while it is still the
# copy install made; a file the user changed stays, and one line says so,
# as do the files the user made. The folder goes too once it is empty.
#
# The manifest is only a text file in a folder the user (or another user)
# may write to, so it is not trusted to name what may go: uninstall removes
# only regular files that lie under FOLDER, and the launcher's own files
# under XDG_DATA_HOME, reached without a symbolic link on the way. Any other
# line is reported and left.

include("${CMAKE_CURRENT_LIST_DIR}/manifest.cmake")

if(NOT PREFIX)
  message(FATAL_ERROR "Give the folder stihoplet is installed in: cmake -DPREFIX=FOLDER -P uninstall.cmake")
endif()
get_filename_component(_folder "${PREFIX}" ABSOLUTE)
if(NOT EXISTS "${_folder}/${STIHOPLET_MANIFEST_NAME}")
  message(NOTICE "Nothing to uninstall: ${_folder} holds no record of an install")
  return()
endif()

set(_data_home "$ENV{XDG_DATA_HOME}")
if(NOT IS_ABSOLUTE "${_data_home}")
  set(_data_home "$ENV{HOME}/.local/share")
endif()
get_filename_component(_data_home "${_data_home}" ABSOLUTE)

# The file a manifest line may name, or an empty text with the reason in
# `why`: `path` relative to FOLDER, or one of the launcher's files under the
# data home. Each folder on the way from there is a folder, not a link, and
# the file itself a regular file.
function(_removable path out why)
  set(${out} "" PARENT_SCOPE)
  set(base "${_folder}")
  set(rest "${path}")
  if(IS_ABSOLUTE "${path}")
    set(base "")
    foreach(name IN LISTS STIHOPLET_LAUNCHER_FILES)
      if(path STREQUAL "${_data_home}/${name}")
        set(base "${_data_home}")
        set(rest "${name}")
      endif()
    endforeach()
    if(NOT base)
      set(${why} "it is outside ${_folder}" PARENT_SCOPE)
      return()
    endif()
  endif()
  string(REPLACE "/" ";" names "${rest}")
  list(LENGTH names count)
  math(EXPR last "${count} - 1")
  set(file "${base}")
  foreach(i RANGE ${last})
    list(GET names ${i} name)
    if(name STREQUAL "" OR name STREQUAL "." OR name STREQUAL "..")
      set(${why} "its path is not a plain path inside ${base}" PARENT_SCOPE)
      return()
    endif()
    set(file "${file}/${name}")
    if(IS_SYMLINK "${file}")
      set(${why} "${file} is a symbolic link" PARENT_SCOPE)
      return()
    endif()
    if(NOT EXISTS "${file}")
      set(${why} "" PARENT_SCOPE)
      return()
    endif()
    if(i LESS last AND NOT IS_DIRECTORY "${file}")
      set(${why} "${file} is not a folder" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  execute_process(COMMAND stat --format=%F -- "${file}" OUTPUT_VARIABLE kind
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT kind MATCHES "^regular( empty)? file$")
    set(${why} "it is not a regular file but a ${kind}" PARENT_SCOPE)
    return()
  endif()
  set(${out} "${file}" PARENT_SCOPE)
endfunction()

# Why a launcher file that is not install's copy stays: a desktop entry that
# starts another program is the launcher a later install into another
# folder wrote over this one's.
function(_kept_reason file out)
  set(reason "which you changed")
  if(file MATCHES "\\.desktop$")
    file(STRINGS "${file}" try_exec REGEX "^TryExec=" LIMIT_COUNT 1)
    string(REGEX REPLACE "^TryExec=" "" try_exec "${try_exec}")
    string(REPLACE "\\\\" "\\" try_exec "${try_exec}")
    if(try_exec AND NOT try_exec STREQUAL "${_folder}/stihoplet")
      set(reason "the launcher of another install, which starts ${try_exec}")
    endif()
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()

stihoplet_read_manifest("${_folder}")
get_property(_paths GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS)
get_property(_sums GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS)
foreach(_path _recorded IN ZIP_LISTS _paths _sums)
  _removable("${_path}" _file _why)
  if(NOT _file)
    if(_why)
      message(NOTICE "Left ${_path}, which the record names: ${_why}")
    endif()
    continue()
  endif()
  file(SHA256 "${_file}" _present)
  if(_present STREQUAL _recorded)
    message(STATUS "Removing: ${_file}")
    file(REMOVE "${_file}")
  else()
    _kept_reason("${_file}" _reason)
    message(NOTICE "Kept ${_file}, ${_reason}")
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
