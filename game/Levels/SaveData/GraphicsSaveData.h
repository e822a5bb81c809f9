#pragma once

namespace Engine {
class JsonFields;
}

namespace Levels {

/// The root record of the graphics settings file.
struct GraphicsSaveData {
    static constexpr int NoFPSLimit = -1;

    bool VsyncEnabled = false;
    int FPSLimit = NoFPSLimit;
    /// Part of the file's format only: no limit and no v-sync.
    bool UnlimitedFPS = false;
    bool PostProcessing = false;

    void Describe(Engine::JsonFields& fields);
};

}  // namespace Levels
