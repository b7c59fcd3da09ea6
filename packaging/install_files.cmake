# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The last install rule, run by cmake --install after the program, the man
# pages, the icon, the metainfo and the documents are in place: it installs
# the files a user may change (the dictionary and the ready-made schemes in
# share/stihoplet), the desktop entry, and the record of what install wrote.
#
# A shipped dictionary or scheme replaces the installed one only while that
# one is byte for byte the copy install made (its checksum is the recorded
# one). A file the user has changed, or one that was there before install,
# stays as it is: the shipped copy goes beside it under another name
# (cool.new.txt, onegin.new) and one line says so. With the default prefix,
# ~/.local, share/stihoplet is also the user's data folder, where the
# program keeps the user's files.
#
# A staged install (DESTDIR set, as a packager's) writes no record: the
# package manager keeps its own.
#
# Set by the install rules: STIHOPLET_APP_ID, STIHOPLET_BIN_DIR,
# STIHOPLET_DATA_DIR, STIHOPLET_APPLICATIONS_DIR (relative to the prefix),
# STIHOPLET_PROGRAM_FILES (already installed, relative to the prefix),
# STIHOPLET_USER_FILES (shipped files), STIHOPLET_DESKTOP_TEMPLATE,
# STIHOPLET_MADE_FOLDERS.

include("${CMAKE_CURRENT_LIST_DIR}/manifest.cmake")

get_filename_component(_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(_root "$ENV{DESTDIR}${_prefix}")
set(_record "${_root}/${STIHOPLET_RECORD_DIR}/${STIHOPLET_MANIFEST_NAME}")
set(_folders_record "${_root}/${STIHOPLET_RECORD_DIR}/${STIHOPLET_FOLDERS_NAME}")
set(_staged FALSE)
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  set(_staged TRUE)
endif()

stihoplet_read_manifest("${_record}")

# Writes `text` to `target` through a file beside it, which replaces the
# target only once it is complete.
function(_write_file target text)
  get_filename_component(dir "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${target}.part" "${text}")
  file(RENAME "${target}.part" "${target}")
endfunction()

# Installs `content` as `path` (relative to the prefix), replacing what is
# there unless it is the same already, and records it: the file `content`
# names (FILE), or `content` itself (TEXT).
function(_install_replacing path kind content)
  set(target "${_root}/${path}")
  if(kind STREQUAL "FILE")
    file(SHA256 "${content}" shipped)
  else()
    string(SHA256 shipped "${content}")
  endif()
  set(present "")
  if(EXISTS "${target}")
    file(SHA256 "${target}" present)
  endif()
  if(present STREQUAL shipped)
    message(STATUS "Up-to-date: ${target}")
  elseif(kind STREQUAL "FILE")
    message(STATUS "Installing: ${target}")
    get_filename_component(dir "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${content}" "${target}.part")
    file(RENAME "${target}.part" "${target}")
  else()
    message(STATUS "Installing: ${target}")
    _write_file("${target}" "${content}")
  endif()
  stihoplet_record("${path}" "${shipped}")
endfunction()

# Whether the file `path` under the prefix is absent, holds `sum`, or is
# still install's own copy: then install may write `sum` there.
function(_free_for path sum out)
  set(free FALSE)
  if(NOT EXISTS "${_root}/${path}")
    set(free TRUE)
  else()
    file(SHA256 "${_root}/${path}" present)
    stihoplet_recorded_sum("${path}" recorded)
    if(present STREQUAL sum OR present STREQUAL recorded)
      set(free TRUE)
    endif()
  endif()
  set(${out} ${free} PARENT_SCOPE)
endfunction()

# Installs a dictionary or scheme the user may have changed.
function(_install_user_file source)
  get_filename_component(name "${source}" NAME)
  set(dir "${STIHOPLET_DATA_DIR}")
  file(SHA256 "${source}" shipped)
  _free_for("${dir}/${name}" "${shipped}" free)
  if(free)
    _install_replacing("${dir}/${name}" FILE "${source}")
    return()
  endif()
  # The user's own: the shipped copy goes beside it, cool.txt's as
  # cool.new.txt, or cool.new2.txt when the user has changed that one too.
  get_filename_component(stem "${name}" NAME_WLE)
  get_filename_component(extension "${name}" LAST_EXT)
  foreach(n RANGE 1 99)
    set(suffix new)
    if(n GREATER 1)
      set(suffix new${n})
    endif()
    set(beside "${stem}.${suffix}${extension}")
    _free_for("${dir}/${beside}" "${shipped}" free)
    if(free)
      break()
    endif()
  endforeach()
  if(NOT free)
    message(FATAL_ERROR "No free name beside ${_root}/${dir}/${name} for the new one: "
                        "${stem}.new${extension} to ${beside} are all your own")
  endif()
  _install_replacing("${dir}/${beside}" FILE "${source}")
  message(NOTICE "Kept ${_root}/${dir}/${name}, which you changed; the new one is beside it as ${beside}")
endfunction()

# The program's path as a desktop entry's Exec key takes it: quoted, with
# the characters the quotes do not cover escaped, then the backslashes
# escaped again for the key's text, and % doubled.
function(_exec_argument path out)
  string(REPLACE "\\" "\\\\" quoted "${path}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

foreach(_source IN LISTS STIHOPLET_USER_FILES)
  _install_user_file("${_source}")
endforeach()

# The files the install rules before this one wrote, as they wrote them.
foreach(_path IN LISTS STIHOPLET_PROGRAM_FILES)
  file(SHA256 "${_root}/${_path}" _sum)
  stihoplet_record("${_path}" "${_sum}")
endforeach()

# The launcher: the desktop entry starts the installed program, by its path
# without DESTDIR, where it will be.
set(_program "${_prefix}/${STIHOPLET_BIN_DIR}/stihoplet")
_exec_argument("${_program}" DESKTOP_EXEC)
string(REPLACE "\\" "\\\\" DESKTOP_TRY_EXEC "${_program}")
file(READ "${STIHOPLET_DESKTOP_TEMPLATE}" _template)
string(CONFIGURE "${_template}" _desktop_entry @ONLY)
_install_replacing("${STIHOPLET_APPLICATIONS_DIR}/${STIHOPLET_APP_ID}.desktop" TEXT
                   "${_desktop_entry}")

if(NOT _staged)
  stihoplet_write_manifest("${_record}" "${_root}")
  # The folders this install made, and those earlier installs made.
  set(_made ${STIHOPLET_MADE_FOLDERS})
  if(EXISTS "${_folders_record}")
    file(STRINGS "${_folders_record}" _earlier ENCODING UTF-8)
    list(APPEND _made ${_earlier})
  endif()
  list(REMOVE_DUPLICATES _made)
  list(JOIN _made "\n" _text)
  _write_file("${_folders_record}" "${_text}\n")
endif()
message(STATUS "stihoplet is ${_program}: start it from the desktop's menu or as stihoplet")
