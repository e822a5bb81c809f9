/*
 * Adds the dialog's components and graph nodes to the engine's type registry in one call. The
 * headers are included here because each added type must be complete, which spares callers of
 * RegisterTypes from including them.
 */
#include "game/Dialog/Types.h"

#include "engine/Scene/TypeRegistry.h"
#include "game/Dialog/AnswerHighlight.h"
#include "game/Dialog/DebugTriggers.h"
#include "game/Dialog/DialogNodes.h"
#include "game/Dialog/DialogOpenHelpers.h"
#include "game/Dialog/KeepClearOfLines.h"
#include "game/Dialog/MainDialogAnswers.h"
#include "game/Dialog/MainDialogTextBox.h"
#include "game/Dialog/SceneDialogGraph.h"

namespace Dialog {

// DialogBox has no entry of its own; the two boxes derived from it do. A new concrete type needs
// its own line here.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AddTraitToPerson>();
    types.Add<AnswerHighlighted>();
    types.Add<DialogLine>();
    types.Add<DialogLineWithOptions>();
    types.Add<DialogTest>();
    types.Add<DriverDialogLine>();
    types.Add<DriverDialogLineWithOptions>();
    types.Add<DriverFaceAnimationNode>();
    types.Add<EntryPoint>();
    types.Add<FaceAnimationNode>();
    types.Add<KeepClearOfLines>();
    types.Add<MainDialogAnswers>();
    types.Add<MainDialogTextBox>();
    types.Add<SceneDialogGraph>();
    types.Add<SelectAnswerHighlight>();
    types.Add<TriggerFakeComplain>();
    types.Add<TriggerFakeComplainAllLanguages>();
    types.Add<UI::EnableButtonOnDialogOpen>();
    types.Add<UI::MoveOnDialogOpen>();
}

}  // namespace Dialog
