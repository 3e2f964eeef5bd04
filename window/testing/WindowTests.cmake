# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# What every folder's window tests share, included by window/CMakeLists.txt.
# Window tests drive the real form with key and mouse events on the offscreen
# platform, so they need no display.
find_package(Qt6 REQUIRED COMPONENTS Test)
# The window shows numbers in the user's locale: the tests run in a locale of
# their own, whatever the host's (the comma test sets another). wine hides QT_
# variables from Windows programs, and hands WINEQT_ ones over as QT_; it takes
# Windows' regional settings from the host's locale, and stores file names in
# the host's character set, where UTF-8 keeps any name storable.
# LANGUAGE goes before LC_ALL for Qt's languages and its system locale.
set(offscreen "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE=")
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(offscreen "${offscreen};WINEQT_QPA_PLATFORM=offscreen")
endif()

# Under wine a Qt Test program's own output never reaches ctest: it writes
# its log to a file that RunWithLog.cmake prints.
set(tessomir_run_with_log ${CMAKE_CURRENT_LIST_DIR}/RunWithLog.cmake)
function(tessomir_window_test test program)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        add_test(NAME ${test}
                 COMMAND ${CMAKE_COMMAND} -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
                         -DPROGRAM=$<TARGET_FILE:${program}>
                         -DLOG=${CMAKE_CURRENT_BINARY_DIR}/${test}.txt "-DARGS=${ARGN}"
                         -P ${tessomir_run_with_log})
    else()
        add_test(NAME ${test} COMMAND ${program} ${ARGN})
    endif()
endfunction()

# One Qt Test program for each source file named, beside it in tests/.
function(tessomir_window_tests)
    foreach(name ${ARGN})
        qt_add_executable(${name}Test ${name}Test.cpp)
        target_link_libraries(${name}Test PRIVATE tessomir_window Qt6::Test)
        tessomir_window_test(${name}Test ${name}Test)
        set_tests_properties(${name}Test PROPERTIES ENVIRONMENT "${offscreen}")
        if(NOT QT6_IS_SHARED_LIBS_BUILD)
            # A static Qt links only the platform of the system by itself.
            qt_import_plugins(${name}Test INCLUDE Qt6::QOffscreenIntegrationPlugin)
        endif()
    endforeach()
endfunction()
