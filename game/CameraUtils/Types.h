/*
 * Declares the one call that registers the components of CameraUtils.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CameraUtils {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace CameraUtils
