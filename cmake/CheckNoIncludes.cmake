# cmake -DDIR=<directory> -DFORBIDDEN=<directory below the include root> -P CheckNoIncludes.cmake
# Fails, naming each line, when a source file under DIR includes a header from FORBIDDEN, so a
# layer does not start to call one that is built on it.
file(GLOB_RECURSE sources "${DIR}/*.h" "${DIR}/*.cpp")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${FORBIDDEN}/")
  foreach(line IN LISTS lines)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(NOT sources)
  message(FATAL_ERROR "no sources under ${DIR}")
endif()
if(found)
  message(FATAL_ERROR "${DIR} includes headers of ${FORBIDDEN}/:${found}")
endif()
