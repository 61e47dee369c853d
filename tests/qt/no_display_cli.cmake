# Runs `ZIRU OPTION` with no display in the environment and checks that it
# exits 0 with the expected text on standard output.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${ZIRU} ${OPTION} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OPTION} exited with ${status}: ${err}")
endif()
if(OPTION STREQUAL "--version")
    set(expected "^ziru ${VERSION}\n$")
else()
    set(expected "usage: ziru .*--version")
endif()
if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "${OPTION} printed '${out}', expected '${expected}'")
endif()
