# Every room of the library sees the headers of its own room and of the rooms
# below it, and not those of the room above: with a room's include paths a
# file that includes a header of its own room compiles, and one that
# includes a header of the next room up fails because the header is not
# found.  ROOMS lists the rooms from the bottom up as room=header pairs,
# INCLUDES_<room> a room's include paths, both separated by "|".
string(REPLACE "|" ";" rooms "${ROOMS}")
list(LENGTH rooms count)
math(EXPR last "${count} - 2")
foreach(i RANGE 0 ${last})
  math(EXPR next "${i} + 1")
  list(GET rooms ${i} pair)
  list(GET rooms ${next} next_pair)
  string(REPLACE "=" ";" pair "${pair}")
  string(REPLACE "=" ";" next_pair "${next_pair}")
  list(GET pair 0 room)
  list(GET pair 1 own_header)
  list(GET next_pair 1 header_above)
  string(REPLACE "|" ";" includes "${INCLUDES_${room}}")
  list(TRANSFORM includes PREPEND "-I")
  file(WRITE ${WORK}/${room}_looks_down.cpp "#include \"${own_header}\"\n")
  file(WRITE ${WORK}/${room}_looks_up.cpp "#include \"${header_above}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${includes} ${WORK}/${room}_looks_down.cpp
                  RESULT_VARIABLE down ERROR_VARIABLE down_errors)
  if(NOT down EQUAL 0)
    message(FATAL_ERROR "room ${room} cannot include its own ${own_header}:\n${down_errors}")
  endif()
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${includes} ${WORK}/${room}_looks_up.cpp
                  RESULT_VARIABLE up ERROR_VARIABLE up_errors)
  if(up EQUAL 0)
    message(FATAL_ERROR "room ${room} can include ${header_above}, a header of the room above it")
  endif()
  # GCC: "x.h: No such file or directory"; Clang: "'x.h' file not found".
  if(NOT up_errors MATCHES "${header_above}(: No such file|' file not found)")
    message(FATAL_ERROR "room ${room} failed on ${header_above} for another reason:\n${up_errors}")
  endif()
endforeach()
