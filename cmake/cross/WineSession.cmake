# The test run shares one Wine server, started before the first test and ended after the last:
# a program under Wine then starts in a fraction of a second instead of seconds. Starting it
# also makes the prefix if need be, so that no test's output tells of that.
# The server and the services that wineboot starts outlive the test: they must not hold its
# output open, or CTest would wait for them.
add_test(NAME WineSessionStart
         COMMAND /usr/bin/env ${ZR9_WINE_ENVIRONMENT}
                 sh -c "${ZR9_WINESERVER} -p >/dev/null 2>&1 </dev/null &&
                        ${ZR9_WINE} wineboot >/dev/null 2>&1 </dev/null")
set_tests_properties(WineSessionStart PROPERTIES FIXTURES_SETUP Wine)
add_test(NAME WineSessionEnd COMMAND /usr/bin/env ${ZR9_WINE_ENVIRONMENT} ${ZR9_WINESERVER} -k)
set_tests_properties(WineSessionEnd PROPERTIES FIXTURES_CLEANUP Wine)
set(ZR9_TEST_FIXTURES Wine)
# The tests are listed at build time, by the first program to run in a new prefix, which makes
# it first: that takes half a minute on a busy machine.
set(ZR9_DISCOVERY_TIMEOUT 300)
