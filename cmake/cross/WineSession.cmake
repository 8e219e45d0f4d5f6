# The test run shares one Wine server, started before the first test and ended after the last:
# a program under Wine then starts in a fraction of a second instead of seconds. Starting it
# also makes the prefix if need be, so that no test's output tells of that. The session has an
# X display of its own (Xvfb) for the windows of zr9man.exe: Wine opens no window without one.
set(ZR9_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
set(ZR9_WINE_SESSION_ENVIRONMENT ${ZR9_WINE_ENVIRONMENT} ZR9_WINE=${ZR9_WINE}
    ZR9_WINESERVER=${ZR9_WINESERVER})
add_test(NAME WineSessionStart
         COMMAND /usr/bin/env ${ZR9_WINE_SESSION_ENVIRONMENT}
                 sh ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh start ${ZR9_WINE_SESSION})
set_tests_properties(WineSessionStart PROPERTIES FIXTURES_SETUP Wine)
add_test(NAME WineSessionEnd
         COMMAND /usr/bin/env ${ZR9_WINE_SESSION_ENVIRONMENT}
                 sh ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh stop ${ZR9_WINE_SESSION})
set_tests_properties(WineSessionEnd PROPERTIES FIXTURES_CLEANUP Wine)
# A program that opens windows runs through this, with the session's display.
set(ZR9_WINE_WITH_DISPLAY sh ${CMAKE_CURRENT_LIST_DIR}/wine-display.sh ${ZR9_WINE_SESSION}
    /usr/bin/env ${ZR9_WINE_ENVIRONMENT} ${ZR9_WINE})
set(ZR9_TEST_FIXTURES Wine)
# The tests are listed at build time, by the first program to run in a new prefix, which makes
# it first: that takes half a minute on a busy machine.
set(ZR9_DISCOVERY_TIMEOUT 300)
