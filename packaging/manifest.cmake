# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The record of what install wrote: share/stihoplet/.installed.sha256 under
# the prefix, one line a file as sha256sum writes them ("<checksum>  <path>"),
# the path relative to the prefix, so `sha256sum -c` run in the prefix tells
# what changed since. A file is install's own copy while its checksum is the
# one recorded. Beside it, .installed.folders lists the folders install made.
# An install of an older layout kept its record in the prefix itself, with
# the launcher's files under XDG_DATA_HOME as absolute paths.

set(STIHOPLET_MANIFEST_NAME .installed.sha256)
set(STIHOPLET_FOLDERS_NAME .installed.folders)
set(STIHOPLET_RECORD_DIR share/stihoplet)

include("${CMAKE_CURRENT_LIST_DIR}/app_id.cmake")
# The launcher's files an older install put under the data home.
set(STIHOPLET_LAUNCHER_FILES
  applications/${STIHOPLET_APP_ID}.desktop
  icons/hicolor/scalable/apps/${STIHOPLET_APP_ID}.svg
  metainfo/${STIHOPLET_APP_ID}.metainfo.xml)

# Reads the record `file`; a missing one records nothing.
function(stihoplet_read_manifest file)
  set(paths)
  set(sums)
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines ENCODING UTF-8)
    foreach(line IN LISTS lines)
      if(line MATCHES "^([0-9a-f]+)  (.+)$")
        list(APPEND sums "${CMAKE_MATCH_1}")
        list(APPEND paths "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS "${paths}")
  set_property(GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS "${sums}")
endfunction()

# The checksum recorded for `path`, or an empty text.
function(stihoplet_recorded_sum path out)
  get_property(paths GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS)
  get_property(sums GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS)
  list(FIND paths "${path}" i)
  set(sum "")
  if(i GREATER -1)
    list(GET sums ${i} sum)
  endif()
  set(${out} "${sum}" PARENT_SCOPE)
endfunction()

# Records that install wrote the file `path` with checksum `sum`.
function(stihoplet_record path sum)
  get_property(paths GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS)
  get_property(sums GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS)
  list(FIND paths "${path}" i)
  if(i GREATER -1)
    list(REMOVE_AT sums ${i})
    list(INSERT sums ${i} "${sum}")
  else()
    list(APPEND paths "${path}")
    list(APPEND sums "${sum}")
  endif()
  set_property(GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS "${paths}")
  set_property(GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS "${sums}")
endfunction()

# The file a record path names, relative to `base` unless absolute.
function(stihoplet_manifest_file base path out)
  if(IS_ABSOLUTE "${path}")
    set(${out} "${path}" PARENT_SCOPE)
  else()
    set(${out} "${base}/${path}" PARENT_SCOPE)
  endif()
endfunction()

# Writes the record `file` of files under `base`, leaving out the files that
# are gone; it replaces the old one only once it is complete.
function(stihoplet_write_manifest file base)
  get_property(paths GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS)
  get_property(sums GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS)
  set(text "")
  foreach(path sum IN ZIP_LISTS paths sums)
    stihoplet_manifest_file("${base}" "${path}" f)
    if(EXISTS "${f}")
      string(APPEND text "${sum}  ${path}\n")
    endif()
  endforeach()
  file(WRITE "${file}.part" "${text}")
  file(RENAME "${file}.part" "${file}")
endfunction()
