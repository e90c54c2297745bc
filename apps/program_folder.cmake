# Assembles the shipped program folder from the source tree:
#   cmake -DSOURCE_DIR=<checkout> -DPROGRAM_DIR=<program folder> [-DTOOLS=<name.exe;...>] -P program_folder.cmake
# It copies ini/currentversion.ini and data/ into PROGRAM_DIR/ini/<data version>/main, and lists
# every shipped file (the converters' programs, which the build puts into VXUtils, among them) in
# PROGRAM_DIR/shipped-files.txt, for the program's start to bring into the user's folder; its first
# line is the time of this assembly ("# built 2026-12-17 01:54:39 UTC", SOURCE_DATE_EPOCH where it
# is set), by which the start's notices name the build whose files they tell of, and its last line
# is the number of files listed ("# 372 files listed"), by which the start knows the list whole. A
# file that an earlier assembly shipped and the source no longer has is removed; nothing else that
# lies in the folder is touched.
cmake_minimum_required(VERSION 3.20)
foreach(var SOURCE_DIR PROGRAM_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "program_folder.cmake: ${var} is not set")
  endif()
endforeach()

file(STRINGS "${SOURCE_DIR}/ini/currentversion.ini" version LIMIT_COUNT 1)
string(REGEX REPLACE "\r$" "" version "${version}")
set(data "ini/${version}/main")

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}/data" "${SOURCE_DIR}/data/*")
list(SORT sources)
set(shipped "ini/currentversion.ini")
# A file whose bytes are those of the source is left as it is.
configure_file("${SOURCE_DIR}/ini/currentversion.ini" "${PROGRAM_DIR}/ini/currentversion.ini" COPYONLY)
foreach(name IN LISTS sources)
  configure_file("${SOURCE_DIR}/data/${name}" "${PROGRAM_DIR}/${data}/${name}" COPYONLY)
  list(APPEND shipped "${data}/${name}")
endforeach()
file(MAKE_DIRECTORY "${PROGRAM_DIR}/${data}/VXUtils")
foreach(tool IN LISTS TOOLS)
  list(APPEND shipped "${data}/VXUtils/${tool}")
endforeach()

set(list_file "${PROGRAM_DIR}/shipped-files.txt")
if(EXISTS "${list_file}")
  file(STRINGS "${list_file}" before)
  foreach(name IN LISTS before)
    if(NOT name MATCHES "^#" AND NOT name IN_LIST shipped)
      file(REMOVE "${PROGRAM_DIR}/${name}")
    endif()
  endforeach()
endif()
list(LENGTH shipped count)
list(JOIN shipped "\n" text)
string(TIMESTAMP built "%Y-%m-%d %H:%M:%S UTC" UTC)
file(WRITE "${list_file}" "# built ${built}\n${text}\n# ${count} files listed\n")
