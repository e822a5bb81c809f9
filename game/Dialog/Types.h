/*
 * Declares the dialog's type registration; the registry is passed by reference, so a forward
 * declaration suffices.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Dialog {

void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Dialog
