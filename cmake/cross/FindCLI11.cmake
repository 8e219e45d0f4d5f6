# CLI11 is headers only: a cross build takes the build machine's.
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
zr9_host_headers(CLI11::CLI11 CLI)
set(CLI11_FOUND TRUE)
