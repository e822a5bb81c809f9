/*
 * Names failure reasons by their position in the enumeration, whose order the table must match,
 * and refuses calls by throwing.
 */
#include "engine/System/GalaxyClient.h"

#include <array>

namespace Engine {

std::string_view NameOf(GalaxyFailure reason) {
    constexpr std::array Names{"Undefined", "ServiceUnavailable", "NotSignedIn", "ConnectionFailure"};
    return Names.at(static_cast<size_t>(reason));
}

void UnavailableGalaxyClient::Refuse() {
    throw GalaxyError("the service is unavailable in this build");
}

}  // namespace Engine
