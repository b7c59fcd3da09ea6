# The last install rule, run by cmake --install after the program, NOTICE,
# the icon and the man page are in place: it installs the files a user may
# change (the dictionary and the ready-made schemes), the launcher under
# XDG_DATA_HOME, and the manifest of what install wrote.
#
# A shipped dictionary or scheme replaces the installed one only while that
# one is byte for byte the copy install made (its checksum is the recorded
# one). A file the user has changed, or one that was there before install,
# stays as it is: the shipped copy goes beside it under another name
# (cool.new.txt, onegin.new) and one line says so.
#
# Set by the install rule: STIHOPLET_APP_ID, STIHOPLET_PROGRAM_FILES (names
# in the folder, already installed), STIHOPLET_USER_FILES (shipped files),
# STIHOPLET_DESKTOP_TEMPLATE, STIHOPLET_ICON, STIHOPLET_METAINFO.

include("${CMAKE_CURRENT_LIST_DIR}/manifest.cmake")

get_filename_component(_program_folder "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(_folder "$ENV{DESTDIR}${_program_folder}")
set(_data_home "$ENV{XDG_DATA_HOME}")
if(NOT IS_ABSOLUTE "${_data_home}")
  set(_data_home "$ENV{HOME}/.local/share")
endif()
set(_data_home "$ENV{DESTDIR}${_data_home}")

stihoplet_read_manifest("${_folder}")

# Writes `text` to `target` through a file beside it, which replaces the
# target only once it is complete.
function(_write_file target text)
  get_filename_component(dir "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${target}.part" "${text}")
  file(RENAME "${target}.part" "${target}")
endfunction()

function(_copy_file source target)
  get_filename_component(dir "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${source}" "${target}.part")
  file(RENAME "${target}.part" "${target}")
endfunction()

# Installs `source` as `target`, replacing what is there, and records it
# under `path`.
function(_install_replacing source target path)
  file(SHA256 "${source}" shipped)
  set(present "")
  if(EXISTS "${target}")
    file(SHA256 "${target}" present)
  endif()
  if(present STREQUAL shipped)
    message(STATUS "Up-to-date: ${target}")
  else()
    message(STATUS "Installing: ${target}")
    _copy_file("${source}" "${target}")
  endif()
  stihoplet_record("${path}" "${shipped}")
endfunction()

# Whether the file `path` in the folder is absent, holds `sum`, or is still
# install's own copy: then install may write `sum` there.
function(_free_for path sum out)
  set(free FALSE)
  if(NOT EXISTS "${_folder}/${path}")
    set(free TRUE)
  else()
    file(SHA256 "${_folder}/${path}" present)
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
  file(SHA256 "${source}" shipped)
  _free_for("${name}" "${shipped}" free)
  if(free)
    _install_replacing("${source}" "${_folder}/${name}" "${name}")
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
    _free_for("${beside}" "${shipped}" free)
    if(free)
      break()
    endif()
  endforeach()
  if(NOT free)
    message(FATAL_ERROR "No free name beside ${_folder}/${name} for the new one: "
                        "${stem}.new${extension} to ${beside} are all your own")
  endif()
  _install_replacing("${source}" "${_folder}/${beside}" "${beside}")
  message(NOTICE "Kept ${_folder}/${name}, which you changed; the new one is beside it as ${beside}")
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
foreach(_name IN LISTS STIHOPLET_PROGRAM_FILES)
  file(SHA256 "${_folder}/${_name}" _sum)
  stihoplet_record("${_name}" "${_sum}")
endforeach()

# The launcher: the desktop entry starts the program in its folder.
_exec_argument("${_program_folder}/stihoplet" DESKTOP_EXEC)
string(REPLACE "\\" "\\\\" DESKTOP_TRY_EXEC "${_program_folder}/stihoplet")
file(READ "${STIHOPLET_DESKTOP_TEMPLATE}" _template)
string(CONFIGURE "${_template}" _desktop_entry @ONLY)
set(_desktop_file "${_data_home}/applications/${STIHOPLET_APP_ID}.desktop")
string(SHA256 _sum "${_desktop_entry}")
set(_present "")
if(EXISTS "${_desktop_file}")
  file(SHA256 "${_desktop_file}" _present)
endif()
if(_present STREQUAL _sum)
  message(STATUS "Up-to-date: ${_desktop_file}")
else()
  message(STATUS "Installing: ${_desktop_file}")
  _write_file("${_desktop_file}" "${_desktop_entry}")
endif()
stihoplet_record("${_desktop_file}" "${_sum}")

set(_icon_file "${_data_home}/icons/hicolor/scalable/apps/${STIHOPLET_APP_ID}.svg")
_install_replacing("${STIHOPLET_ICON}" "${_icon_file}" "${_icon_file}")
set(_metainfo_file "${_data_home}/metainfo/${STIHOPLET_APP_ID}.metainfo.xml")
_install_replacing("${STIHOPLET_METAINFO}" "${_metainfo_file}" "${_metainfo_file}")

stihoplet_write_manifest("${_folder}")
message(STATUS "stihoplet is in ${_program_folder}: start it from the desktop's menu or as ${_program_folder}/stihoplet")
