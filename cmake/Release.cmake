# The facts of the release that the packages carry, each stated once.
#
# The version and its date are those the windows show ("Version 0.3i (20 Dec 2008)"), read
# from the program's own text so that the packages can never disagree with the window:
#   ZR9_VERSION               0.3i
#   ZR9_RELEASE_DATE          2008-12-20
#   ZR9_RELEASE_DATE_RFC2822  Sat, 20 Dec 2008 00:00:00 +0000  (the Debian changelog's form)
set(version_source "${CMAKE_CURRENT_LIST_DIR}/../common/Version.h")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${version_source}")
file(STRINGS "${version_source}" version_line REGEX "kVersionText\\[\\] = ")
if(NOT version_line MATCHES
   "\"Version ([0-9][0-9A-Za-z.]*) \\(([0-9]+) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([0-9][0-9][0-9][0-9])\\)\"")
  message(FATAL_ERROR "${version_source}: no kVersionText of the form "
                      "\"Version 0.3i (20 Dec 2008)\" to take the packages' version from")
endif()
set(ZR9_VERSION "${CMAKE_MATCH_1}")
set(day "${CMAKE_MATCH_2}")
set(month_name "${CMAKE_MATCH_3}")
set(year "${CMAKE_MATCH_4}")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names "${month_name}" month)
math(EXPR month "${month} + 1")
# The day of the week by Zeller's rule, with January and February counted in the year before.
if(month LESS 3)
  math(EXPR zeller_month "${month} + 12")
  math(EXPR zeller_year "${year} - 1")
else()
  set(zeller_month ${month})
  set(zeller_year ${year})
endif()
math(EXPR weekday "(${day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} + ${zeller_year} / 4 - ${zeller_year} / 100 + ${zeller_year} / 400) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
string(LENGTH "${month}" month_digits)
string(LENGTH "${day}" day_digits)
if(month_digits EQUAL 1)
  set(month "0${month}")
endif()
if(day_digits EQUAL 1)
  set(day "0${day}")
endif()
set(ZR9_RELEASE_DATE "${year}-${month}-${day}")
set(ZR9_RELEASE_DATE_RFC2822 "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000")

# Who answers for the packages, and where players find the project.
set(ZR9_MAINTAINER_NAME "ZR9 Manager contributors")
set(ZR9_MAINTAINER_EMAIL "maintainers@zr9man.example.org")
set(ZR9_MAINTAINER "${ZR9_MAINTAINER_NAME} <${ZR9_MAINTAINER_EMAIL}>")
set(ZR9_HOMEPAGE "https://zr9man.example.org/")
# The desktop's name of the program (AppStream), the project's home reversed.
set(ZR9_APP_ID org.example.zr9man)
