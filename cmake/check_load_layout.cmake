# Fails when a program's segments would let it load in some folders and not in others:
#   cmake -DPROGRAM=FILE [-DREADELF=readelf] -P check_load_layout.cmake
# or, for the program headers as `readelf -lW` prints them, -DHEADERS=FILE in place of PROGRAM.
#
# After relocation the loader makes the part that PT_GNU_RELRO names read-only, from the page that holds its start. A
# linker that starts that part a few bytes before the writable segment makes the loader protect the page before that
# segment too. Whether that page is mapped depends on where the segment falls, which moves with every change of code
# size and of the source paths that the program embeds; when it is not, the program cannot start ("cannot apply
# additional memory protection after relocation"). So the part must start inside a writable loaded segment, and every
# page that it protects must be one that a loaded segment maps.

if(DEFINED HEADERS)
  file(READ "${HEADERS}" headers)
  set(name "${HEADERS}")
else()
  if(NOT DEFINED READELF OR READELF STREQUAL "")
    set(READELF readelf)
  endif()
  execute_process(COMMAND "${READELF}" -lW "${PROGRAM}" OUTPUT_VARIABLE headers RESULT_VARIABLE failed
                  ERROR_VARIABLE complaint)
  if(failed)
    message(FATAL_ERROR "${PROGRAM}: its program headers cannot be read: ${complaint}")
  endif()
  set(name "${PROGRAM}")
endif()

# Type, offset, virtual address, physical address, file size, memory size, flags, alignment.
set(number "0x[0-9a-fA-F]+")
set(row "^ *([A-Z_]+) +(${number}) +(${number}) +(${number}) +(${number}) +(${number}) +([RWE ]+) +(${number})$")

string(REPLACE "\n" ";" lines "${headers}")
set(segments "")
set(page 4096)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "${row}")
    continue()
  endif()
  set(type "${CMAKE_MATCH_1}")
  math(EXPR start "${CMAKE_MATCH_3}")
  math(EXPR end "${CMAKE_MATCH_3} + ${CMAKE_MATCH_6}")
  string(FIND "${CMAKE_MATCH_7}" "W" writable)
  if(type STREQUAL "LOAD")
    list(APPEND segments "${start}:${end}:${writable}")
    math(EXPR alignment "${CMAKE_MATCH_8}")
    if(alignment GREATER page)
      set(page ${alignment}) # the largest page that the program is laid out for
    endif()
  elseif(type STREQUAL "GNU_RELRO")
    set(relro_start ${start})
    set(relro_end ${end})
  endif()
endforeach()

if(NOT segments)
  message(FATAL_ERROR "${name}: no loaded segment is listed")
endif()
if(NOT DEFINED relro_start)
  return() # nothing is protected after relocation
endif()

# The pages that the loader protects: from the one that holds the start up to, not into, the one that holds the end.
math(EXPR first_page "${relro_start} / ${page} * ${page}")
math(EXPR end_page "${relro_end} / ${page} * ${page}")
math(EXPR shown_start "${relro_start}" OUTPUT_FORMAT HEXADECIMAL)

set(inside_writable FALSE)
set(covered ${first_page}) # the protected pages are mapped up to here
foreach(segment IN LISTS segments)
  string(REPLACE ":" ";" segment "${segment}")
  list(GET segment 0 start)
  list(GET segment 1 end)
  list(GET segment 2 writable)
  if(writable GREATER_EQUAL 0 AND relro_start GREATER_EQUAL start AND relro_start LESS end)
    set(inside_writable TRUE)
  endif()
  # A segment maps whole pages, from the one that holds its start to the one that holds its end. The segments come in
  # address order, so the mapped pages are followed from the first protected one.
  math(EXPR mapped_start "${start} / ${page} * ${page}")
  math(EXPR mapped_end "(${end} + ${page} - 1) / ${page} * ${page}")
  if(mapped_start LESS_EQUAL covered AND mapped_end GREATER covered)
    set(covered ${mapped_end})
  endif()
endforeach()

if(NOT inside_writable)
  message(FATAL_ERROR "${name}: the part made read-only after relocation starts at ${shown_start}, outside every "
                      "writable loaded segment, so the program loads only where its segments happen to fall")
endif()
if(covered LESS end_page)
  math(EXPR shown_hole "${covered}" OUTPUT_FORMAT HEXADECIMAL)
  message(FATAL_ERROR "${name}: the part made read-only after relocation reaches the page at ${shown_hole}, which no "
                      "loaded segment maps, so the program cannot start")
endif()
