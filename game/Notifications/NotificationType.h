#pragma once

#include "engine/Scene/Asset.h"

namespace Notifications {

/// Marks a kind of view: a complaint bubble, a score sticker, a dialog line. Compared by identity.
class NotificationType final : public Engine::Asset {};

}  // namespace Notifications
