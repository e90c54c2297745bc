# Leaves a program file as a package ships it, right after it is linked:
#   cmake -DPROGRAM=<program file> -DDEBUG_DIR=<folder> -DOBJCOPY=<objcopy> -P ship_program.cmake
# Its debug information and symbol table go to DEBUG_DIR/<name>.debug, beside the program folder
# and not in it; the program file keeps neither, and names that file in its .gnu_debuglink. The
# debug file is found by the program's build id too, under DEBUG_DIR/.build-id/, as debuggers look
# for it in a folder of debug files: gdb -iex "set debug-file-directory <DEBUG_DIR>" <program>.
cmake_minimum_required(VERSION 3.20)
foreach(var PROGRAM DEBUG_DIR OBJCOPY)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ship_program.cmake: ${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "ship_program.cmake: ${ARGN}: ${said}")
  endif()
endfunction()

get_filename_component(name "${PROGRAM}" NAME)
set(debug "${DEBUG_DIR}/${name}.debug")
file(MAKE_DIRECTORY "${DEBUG_DIR}")
run("${OBJCOPY}" --only-keep-debug "${PROGRAM}" "${debug}")
run("${OBJCOPY}" --strip-all "--add-gnu-debuglink=${debug}" "${PROGRAM}")

# The program's build id, as its note holds it: the note's 16 bytes of head (the sizes, the type
# and "GNU"), then the id.
set(note "${DEBUG_DIR}/${name}.build-id")
run("${OBJCOPY}" -O binary --only-section=.note.gnu.build-id "${PROGRAM}" "${note}")
file(READ "${note}" bytes HEX)
file(REMOVE "${note}")
# A link for an earlier build of the same program would name a debug file that no longer fits it.
file(GLOB_RECURSE links LIST_DIRECTORIES false "${DEBUG_DIR}/.build-id/*.debug")
foreach(link IN LISTS links)
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" target)
    if(target STREQUAL "../../${name}.debug")
      file(REMOVE "${link}")
    endif()
  endif()
endforeach()
string(LENGTH "${bytes}" length)
if(length GREATER 36)
  string(SUBSTRING "${bytes}" 32 2 folder)
  string(SUBSTRING "${bytes}" 34 -1 rest)
  file(MAKE_DIRECTORY "${DEBUG_DIR}/.build-id/${folder}")
  file(CREATE_LINK "../../${name}.debug" "${DEBUG_DIR}/.build-id/${folder}/${rest}.debug" SYMBOLIC)
endif()
