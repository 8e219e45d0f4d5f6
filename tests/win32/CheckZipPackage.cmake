# cmake -DCPACK=... -DOBJDUMP=... -DBUILD_DIR=... -DOUT_DIR=... -P CheckZipPackage.cmake
# The zip for players: zr9man.exe, zr9man-cli.exe and the read-me at its top, to unpack into
# the game folder; the programs linked statically, needing no DLL beside them.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${CPACK}" -G ZIP -B "${OUT_DIR}"
  WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages "${OUT_DIR}/*.zip")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one zip, found: ${packages}")
endif()

file(ARCHIVE_EXTRACT INPUT "${packages}" DESTINATION "${OUT_DIR}/game")
file(GLOB_RECURSE contents RELATIVE "${OUT_DIR}/game" "${OUT_DIR}/game/*")
list(SORT contents)
if(NOT contents STREQUAL "ReadMe.txt;zr9man-cli.exe;zr9man.exe")
  message(FATAL_ERROR "the zip holds: ${contents}")
endif()

# Every line ends in CR LF (file(READ) drops the CRs: the bytes are counted).
file(READ "${OUT_DIR}/game/ReadMe.txt" bytes HEX)
string(REGEX REPLACE "(..)" "\\1;" bytes "${bytes}")
list(FILTER bytes INCLUDE REGEX "^0[ad]$")
list(JOIN bytes "" ends)
if(NOT ends MATCHES "^(0d0a)+$")
  message(FATAL_ERROR "the read-me's lines do not all end in CR LF")
endif()

# The DLLs a program needs are Windows' own, none of the compiler's.
foreach(program zr9man.exe zr9man-cli.exe)
  execute_process(COMMAND "${OBJDUMP}" -p "${OUT_DIR}/game/${program}" OUTPUT_VARIABLE headers
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${headers}")
  foreach(dll ${dlls})
    if(dll MATCHES "lib(stdc\\+\\+|gcc|winpthread)")
      message(FATAL_ERROR "${program} needs ${dll}")
    endif()
  endforeach()
endforeach()
message(STATUS "${packages}: ${contents}")
