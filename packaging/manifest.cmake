# The record of what install wrote: .installed.sha256 in the program's
# folder, one line a file as sha256sum writes them ("<checksum>  <path>"), so
# `sha256sum -c .installed.sha256` in that folder tells what changed since.
# A path is relative to the folder for a file in it and absolute for one
# elsewhere (the launcher's files). A file is install's own copy while its
# checksum is the one recorded.

set(STIHOPLET_MANIFEST_NAME .installed.sha256)

include("${CMAKE_CURRENT_LIST_DIR}/app_id.cmake")
# The launcher's files, under the data home (XDG_DATA_HOME).
set(STIHOPLET_LAUNCHER_FILES
  applications/${STIHOPLET_APP_ID}.desktop
  icons/hicolor/scalable/apps/${STIHOPLET_APP_ID}.svg
  metainfo/${STIHOPLET_APP_ID}.metainfo.xml)

# Reads the manifest in `folder`; a folder without one records nothing.
function(stihoplet_read_manifest folder)
  set(paths)
  set(sums)
  if(EXISTS "${folder}/${STIHOPLET_MANIFEST_NAME}")
    file(STRINGS "${folder}/${STIHOPLET_MANIFEST_NAME}" lines ENCODING UTF-8)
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

# The file a manifest path names.
function(stihoplet_manifest_file folder path out)
  if(IS_ABSOLUTE "${path}")
    set(${out} "${path}" PARENT_SCOPE)
  else()
    set(${out} "${folder}/${path}" PARENT_SCOPE)
  endif()
endfunction()

# Writes the manifest into `folder`, leaving out the files that are gone; it
# replaces the old one only once it is complete.
function(stihoplet_write_manifest folder)
  get_property(paths GLOBAL PROPERTY STIHOPLET_MANIFEST_PATHS)
  get_property(sums GLOBAL PROPERTY STIHOPLET_MANIFEST_SUMS)
  set(text "")
  foreach(path sum IN ZIP_LISTS paths sums)
    stihoplet_manifest_file("${folder}" "${path}" file)
    if(EXISTS "${file}")
      string(APPEND text "${sum}  ${path}\n")
    endif()
  endforeach()
  file(WRITE "${folder}/${STIHOPLET_MANIFEST_NAME}.part" "${text}")
  file(RENAME "${folder}/${STIHOPLET_MANIFEST_NAME}.part" "${folder}/${STIHOPLET_MANIFEST_NAME}")
endfunction()
