# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a C++ source that holds a text file as string literals, so that the
# program carries the file in itself: cmake -DINPUT=... -DOUTPUT=...
# -DNAME=... -P embed_text.cmake. The text is cut at line ends into pieces
# of at most 60,000 bytes, each a raw string literal of the array NAME
# (namespace prosody::embedded), which the program joins.
file(READ "${INPUT}" _text)
string(LENGTH "${_text}" _length)
set(_pieces "")
set(_at 0)
while(_at LESS _length)
  string(SUBSTRING "${_text}" ${_at} 60000 _piece)
  string(LENGTH "${_piece}" _piece_length)
  math(EXPR _end "${_at} + ${_piece_length}")
  if(_end LESS _length)
    string(FIND "${_piece}" "\n" _cut REVERSE)
    if(_cut LESS 0)
      message(FATAL_ERROR "${INPUT}: a line longer than 60,000 bytes")
    endif()
    math(EXPR _keep "${_cut} + 1")
    string(SUBSTRING "${_piece}" 0 ${_keep} _piece)
    set(_piece_length ${_keep})
  endif()
  string(FIND "${_piece}" ")text\"" _clash)
  if(NOT _clash EQUAL -1)
    message(FATAL_ERROR "${INPUT}: holds the literal's end marker")
  endif()
  string(APPEND _pieces "    R\"text(${_piece})text\",\n")
  math(EXPR _at "${_at} + ${_piece_length}")
endwhile()
file(WRITE "${OUTPUT}.new"
  "// Written by the build from ${INPUT}; do not edit.\n"
  "#include <cstddef>\n#include <string_view>\n\n"
  "namespace prosody::embedded {\n\n"
  "extern const std::string_view ${NAME}[];\n"
  "extern const std::size_t ${NAME}Pieces;\n\n"
  "const std::string_view ${NAME}[] = {\n${_pieces}};\n"
  "const std::size_t ${NAME}Pieces = sizeof(${NAME}) / sizeof(${NAME}[0]);\n\n"
  "}  // namespace prosody::embedded\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
