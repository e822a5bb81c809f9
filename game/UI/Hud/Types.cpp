/*
 * Adds the HUD's component classes to the type registry. ScoreWidget is abstract, as its
 * ScoreChanged is pure virtual, so only the four widgets derived from it are added. The headers of
 * the concrete classes are included here, which keeps Types.h free of them.
 */
#include "game/UI/Hud/Types.h"

#include "game/UI/Hud/AcceleratorBars.h"
#include "game/UI/Hud/BookMarkUI.h"
#include "game/UI/Hud/CompleteRoundButton.h"
#include "game/UI/Hud/PersonTraitUI.h"
#include "game/UI/Hud/PersonTraitsUI.h"
#include "game/UI/Hud/ScoreCompleteTrigger.h"
#include "game/UI/Hud/ScoreFill.h"
#include "game/UI/Hud/ScoreStars.h"
#include "game/UI/Hud/ScoreText.h"
#include "game/UI/Hud/SelectModeUI.h"
#include "game/UI/Hud/SpeedArrow.h"
#include "game/UI/Hud/TraitUI.h"

namespace UI {

void RegisterHudTypes(Engine::TypeRegistry& types) {
    types.Add<ScoreFill>();
    types.Add<ScoreText>();
    types.Add<ScoreStars>();
    types.Add<ScoreCompleteTrigger>();
    types.Add<SpeedArrow>();
    types.Add<AcceleratorBarUI>();
    types.Add<AcceleratorBarGameCam>();
    types.Add<SelectModeUI>();
    types.Add<CompleteRoundButton>();
    types.Add<CompleteRoundButtonWithGrid>();
    types.Add<BookMarkUI>();
    types.Add<BookMarkUIWithGrid>();
    types.Add<PersonTraitsUI>();
    types.Add<PersonTraitUI>();
    types.Add<TraitUI>();
}

}  // namespace UI
