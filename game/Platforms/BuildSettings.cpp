/*
 * Copies the values fixed at build time into strings and assembles the spreadsheet endpoint from
 * its host and deployment.
 */
#include "game/Platforms/BuildSettings.h"

#include "BuildValues.h"
#include "engine/Core/Format.h"

namespace Platforms {
namespace {

std::string ScriptEndpoint(std::string_view host, std::string_view deployment) {
    // Without a host the endpoint stays empty, rather than becoming an address with a hole in it.
    return host.empty() ? "" : Engine::Format("https://{0}/macros/s/{1}/exec", host, deployment);
}

}  // namespace

BuildSettings::BuildSettings()
    : playAchievementIds(BuildValues::PlayAchievementIds),
      galaxyClientId(BuildValues::GalaxyClientId),
      galaxyClientSecret(BuildValues::GalaxyClientSecret),
      spreadsheetEndpoint(ScriptEndpoint(BuildValues::SpreadsheetHost, BuildValues::SpreadsheetDeployment)),
      storePageLink(BuildValues::StorePageLink) {}

}  // namespace Platforms
