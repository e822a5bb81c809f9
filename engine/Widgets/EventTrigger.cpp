#include "engine/Widgets/EventTrigger.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void EventTrigger::Describe(Fields& fields) {
    fields.Optional("onEnter", _enter);
    fields.Optional("onExit", _exit);
    fields.Optional("onDown", _down);
    fields.Optional("onUp", _up);
}

}  // namespace Engine
