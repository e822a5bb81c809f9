/*
 * Renders one canvas into a small bitmap and reads single pixels along its middle row, so that
 * each sample answers for one drawing rule: nested alpha, mask, partial fill or canvas order.
 */
#include "tests/Support/Screenshots.h"
#include "tests/engine/Widgets/CanvasFixture.h"

namespace Engine {
namespace {

/// A tenth of the reference size, so that ten canvas units make a pixel.
class WidgetDrawing : public CanvasFixture {
protected:
    WidgetDrawing() : CanvasFixture(Testing::WithGraphics({192, 108})) {}
};

TEST_F(WidgetDrawing, GroupsFadeMasksCutFillsStopAndNestedCanvasesComeForward) {
    Show(R"({Faded: {position: [-600, 0], CanvasGroup: {alpha: 0.5},
                     children: {Inner: {CanvasGroup: {alpha: 0.5}, RectTransform: {size: 200}, Image: {}}}},
             Window: {position: [-200, 0], RectTransform: {size: 100}, Mask: {},
                      children: {Large: {RectTransform: {size: 300}, Image: {}}}},
             Bar: {position: [200, 0], RectTransform: {size: 200}, Image: {sprite: ui/kit/square, fillAmount: 0.5}},
             Raised: {position: [600, 0], Canvas: {sortingOrder: 1}, RectTransform: {size: 100}, Image: {}},
             Later: {position: [600, 0], RectTransform: {size: 300}, Image: {color: "#800000"}}})");
    const Bitmap picture = Testing::Screenshot();
    using Case = std::pair<int, int>;
    // Nested groups multiply: 0.5 * 0.5 * 255 is about 64. At -100 the sample is outside Window,
    // which ends at -150, but inside Large, so only the mask can make it 0. At 600 the white of
    // Raised wins over the later sibling, whose 128 shows at 700.
    for (const auto& [x, red] :
         {Case{-600, 64}, {-200, 255}, {-100, 0}, {150, 255}, {250, 0}, {600, 255}, {700, 128}}) {
        // Canvas x is measured from the centre and pixels from the left: -600 gives 96 - 60 = 36.
        const int column = 96 + x / 10;
        EXPECT_NEAR(picture.At(column, 54).r, red, 2) << x;
    }
}

}  // namespace
}  // namespace Engine
