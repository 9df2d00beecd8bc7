# Cross-builds for 32-bit x86 Linux with Debian's g++-i686-linux-gnu, run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(STARDATE_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
