#include <cstdlib>

#include "platform/GameDiscovery.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path() : PathFromUtf8(value);
}

}  // namespace

TDiscoveryEnvironment DiscoveryEnvironmentOfProcess() {
    TDiscoveryEnvironment environment;
    environment.Home = FromEnvironment("HOME");
    environment.WinePrefix = FromEnvironment("WINEPREFIX");
    return environment;
}

}  // namespace zr9
