#pragma once

namespace UI::LevelEnd {

/// A screen that another can ask to show itself once an animated move has ended.
class IShowPopup {
public:
    virtual void ShowPopup() = 0;
    virtual bool IsShown() const = 0;

protected:
    ~IShowPopup() = default;
};

}  // namespace UI::LevelEnd
