# Read by cpack when it makes a package. A package built from the same
# sources is the same file, whenever, wherever and by whomever it is built:
# without a SOURCE_DATE_EPOCH of its own, the time stamps in it are the date
# of the changelog's latest entry, as Debian's tools take them.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  include("@PROJECT_SOURCE_DIR@/packaging/release_date.cmake")
  release_date(epoch)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
# Each .deb's description begins with its own summary line; cpack would put
# the one package summary before each of them.
if(CPACK_GENERATOR STREQUAL "DEB")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
