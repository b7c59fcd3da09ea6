# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The first install rule: notes which of STIHOPLET_FOLDERS (relative to
# PREFIX), and of the folders on the way to them, are not there yet, so the
# record can say install made them.
set(STIHOPLET_MADE_FOLDERS)
foreach(_f IN LISTS STIHOPLET_FOLDERS)
  while(_f AND NOT IS_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_f}")
    list(APPEND STIHOPLET_MADE_FOLDERS "${_f}")
    get_filename_component(_f "${_f}" DIRECTORY)
  endwhile()
endforeach()
if(NOT IS_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  list(APPEND STIHOPLET_MADE_FOLDERS .)
endif()
list(REMOVE_DUPLICATES STIHOPLET_MADE_FOLDERS)
