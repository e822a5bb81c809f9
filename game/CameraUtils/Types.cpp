/*
 * Enters the components of CameraUtils in the engine's type registry with a single call.
 */
#include "game/CameraUtils/Types.h"

#include "engine/Scene/TypeRegistry.h"
#include "game/CameraUtils/CameraDisablePostProcessingOnBuilds.h"
#include "game/CameraUtils/CameraSizeCalculator.h"
#include "game/CameraUtils/CanvasScalerMatchWithOrHeightCalculator.h"
#include "game/CameraUtils/DialogCamera.h"
#include "game/CameraUtils/LetterBoxer.h"
#include "game/CameraUtils/RecordCamera.h"
#include "game/CameraUtils/SmoothCameraFollow.h"

namespace CameraUtils {

// A new component needs both its header above and a line here, since Add takes the type itself as
// its template argument and so needs the full class.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<CameraDisablePostProcessingOnBuilds>();
    types.Add<CameraSizeCalculator>();
    types.Add<CanvasScalerMatchWithOrHeightCalculator>();
    types.Add<DialogCamera>();
    types.Add<LetterBoxer>();
    types.Add<RecordCamera>();
    types.Add<SmoothCameraFollow>();
}

}  // namespace CameraUtils
