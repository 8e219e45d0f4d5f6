# nlohmann/json is headers only: a cross build takes the build machine's.
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
zr9_host_headers(nlohmann_json::nlohmann_json nlohmann)
set(nlohmann_json_FOUND TRUE)
