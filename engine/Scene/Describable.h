#pragma once

#include "engine/Core/Object.h"

namespace Engine {

class Fields;

/// Something that content can create by its type's name and fill in.
class Describable : public Object {
public:
    /// Lists the designer's fields and the methods that content may call. It runs whenever one of them is
    /// looked for, so it does nothing else.
    virtual void Describe(Fields& /*fields*/) {}
};

}  // namespace Engine
