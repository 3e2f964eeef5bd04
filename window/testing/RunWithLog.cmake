# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Runs a Qt Test program under wine with its log in a file, then prints the
# log: what the program writes to its standard output never reaches ctest
# there, so a failure would otherwise say nothing.
#   cmake -DEMULATOR=wine -DPROGRAM=X.exe -DLOG=/path/X.txt [-DARGS=a;b] -P RunWithLog.cmake
file(REMOVE "${LOG}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS} -o "Z:${LOG},txt" RESULT_VARIABLE result)
if(EXISTS "${LOG}")
    file(READ "${LOG}" log)
    message("${log}")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with ${result}")
endif()
