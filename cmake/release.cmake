# Reads the release from its two homes: the version of project(), and the date
# of the latest entry of packaging/changelog, whose version must be the same.
# Gives STARDATE_RELEASE_DATE (YYYY-MM-DD), its roff form for the manual
# pages, STARDATE_BANNER_VERSION ("1.00" for 1.0.0) and console/version.h.
include(${PROJECT_SOURCE_DIR}/packaging/release_date.cmake)
release_date(STARDATE_RELEASE_DATE ISO)
string(REPLACE "-" "\\-" STARDATE_RELEASE_DATE_ROFF "${STARDATE_RELEASE_DATE}")
set(STARDATE_BANNER_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^temvo-kalup \\(${PROJECT_VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "packaging/changelog's latest entry is not version ${PROJECT_VERSION}: "
                      "${changelog_head}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/console/version.h.in
               ${PROJECT_BINARY_DIR}/generated/console/version.h @ONLY)
