/*
 * Opens the build's store page when the button is clicked. The link is read from the build
 * settings at start, where an empty one hides the button, and again at each click.
 */
#include "game/UI/LevelEnd/WishlistButton.h"

#include "engine/Core/Global.h"
#include "engine/Scene/Fields.h"
#include "engine/System/SystemInfo.h"
#include "engine/Widgets/Button.h"
#include "game/Platforms/BuildSettings.h"

namespace UI::LevelEnd {
namespace {

const std::string& StorePageLink() {
    return Engine::Global<Platforms::BuildSettings>().storePageLink;
}

}  // namespace

void WishlistButton::Describe(Engine::Fields& fields) {
    fields.Required("button", _button);
}

void WishlistButton::OnStart() {
    _button->Clicked.Register(this, &WishlistButton::OpenSteamPage);
    if (StorePageLink().empty()) _button->Owner().SetActive(false);
}

void WishlistButton::OpenSteamPage() {
    Engine::SystemInfo::OpenLink(StorePageLink());
}

}  // namespace UI::LevelEnd
