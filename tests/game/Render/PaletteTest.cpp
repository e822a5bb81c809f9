/*
 * Checks how changes to the shared colour assets reach the sprites and particle systems that use
 * them. Assets are fetched by name, so a test changes the same asset that its loaded YAML scene
 * refers to. A change travels from the asset through an applier to the renderer, while the level
 * menu's fader moves the town asset from one town's colours to another's over time.
 */
#include <gtest/gtest.h>

#include "engine/Core/Time.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Motion/ParticleSystem.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Render/ApplyColorAsset.h"
#include "game/Render/OverrideColorAssetLevelMenu.h"
#include "tests/Fixtures/GameApp.h"

namespace Render {
namespace {

using Engine::Color;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};

ColorAsset& Palette(const std::string& name) {
    return Engine::GetAsset<ColorAsset>("colors/" + name);
}

class Colors : public testing::Test {
protected:
    template <class T>
    T& Load(const std::string& yaml) {
        // The component pointer is dereferenced at once, so the YAML has to describe a T.
        return *_app.Load(yaml).GetComponent<T>();
    }

    OverrideColorAssetLevelMenu& LoadFader() {
        return Load<OverrideColorAssetLevelMenu>(
            "OverrideColorAssetLevelMenu: {levelConfiguration: catalogue/current}");
    }

    Testing::GameApp _app;
};

TEST_F(Colors, ResetSilentlyRestoresTheColourFromBeforeTheFirstChange) {
    const auto& sprite =
        Load<Engine::SpriteRenderer>("{SpriteRenderer: {}, ApplyColorAsset: {colorAsset: colors/ink}}");
    const Color ink = Palette("ink").Color();
    Palette("ink").ResetColor();
    EXPECT_EQ(Palette("ink").Color(), ink) << "nothing was changed yet";

    // Two changes in a row show that the colour kept for the reset is the one before Red, not the
    // one before the latest change.
    Palette("ink").ChangeColor(Red);
    Palette("ink").ChangeColor(Green);
    Palette("ink").ResetColor();
    EXPECT_EQ(Palette("ink").Color(), ink);
    // The reset does not notify appliers, so the sprite still shows the last colour it was sent.
    EXPECT_EQ(sprite.GetColor(), Green);
}

TEST_F(Colors, AnApplierFollowsOnlyItsLatestAssetAndCanKeepItsAlpha) {
    // The sprite starts with alpha 0, so a kept alpha shows: Green has to arrive as (0, 1, 0, 0).
    auto& sprite = Load<Engine::SpriteRenderer>(
        "{SpriteRenderer: {color: '#FFFFFF00'}, ApplyColorAsset: {colorAsset: colors/ink, keepAlpha: true}}");
    sprite.Owner().GetComponent<ApplyColorAsset>()->SwitchColorAsset(Palette("gold"));
    // Ink changes after the switch; an applier still registered with it would turn the sprite red.
    Palette("ink").ChangeColor(Red);
    EXPECT_EQ(sprite.GetColor(), Palette("gold").Color().WithAlpha(0));
    Palette("gold").ChangeColor(Green);
    EXPECT_EQ(sprite.GetColor(), Green.WithAlpha(0));
}

TEST_F(Colors, ParticlesTakeTheGradient) {
    const std::string particles = "ParticleSystem: {sprites: [effects/particles/dot]}\n";
    const auto& atOnce = Load<Engine::ParticleSystem>(particles + "ApplyColorAsset: {colorAsset: colors/town}");
    // ApplyGradientAsset does nothing on load and waits for the next change, unlike
    // ApplyColorAsset above.
    const auto& onChange = Load<Engine::ParticleSystem>(particles + "ApplyGradientAsset: {colorAsset: colors/town}");
    EXPECT_EQ(atOnce.StartColor(), Palette("town").Gradient());
    EXPECT_NE(onChange.StartColor(), Palette("town").Gradient());

    Palette("town").ChangeGradient({{Red, Green}});
    EXPECT_EQ(onChange.StartColor(), Palette("town").Gradient());
}

TEST_F(Colors, AnApplierWithoutAnAssetWarns) {
    _app.Load("{name: Bare, SpriteRenderer: {}, ApplyColorAsset: {}}");
    EXPECT_EQ(_app.TakeWarnings(),
              std::vector<std::string>{"There is no ColorAsset referenced on ApplyColorAsset in Bare"});
}

TEST_F(Colors, FadeToATownOnTheGameClockAndSwitchGradientsAtTheEnd) {
    OverrideColorAssetLevelMenu& fader = LoadFader();
    fader.SetColorCityByIndex(1);
    _app.Run(0.25F);
    // An id that matches no town must leave the running fade to Saltwick untouched.
    fader.SetColorCityById(999);
    // At scale 0 a whole second of running adds nothing, so the fade stays where 0.25 seconds
    // brought it: halfway. The gradient cannot be mixed this way and stays Heatherby's until the
    // fade ends.
    Engine::Time::SetScale(0);
    _app.Run(1);
    EXPECT_NEAR(Palette("town").Color().b, (Palette("heatherby").Color().b + Palette("saltwick").Color().b) / 2, 0.01);
    EXPECT_EQ(Palette("town").Gradient(), Palette("heatherby").Gradient());

    Engine::Time::SetScale(1);
    _app.Run(0.3F);
    EXPECT_EQ(Palette("town").Color(), Palette("saltwick").Color());
    EXPECT_EQ(Palette("town").Gradient(), Palette("saltwick").Gradient());
}

TEST_F(Colors, OnlyTheFirstFaderStaysAndItRestoresThePaletteWhenItGoes) {
    OverrideColorAssetLevelMenu& first = LoadFader();
    first.SetColorCityByIndex(1);
    // The second fader removes itself, so it is held by a Ref, which turns false once its object
    // is gone.
    const Engine::Ref<OverrideColorAssetLevelMenu> second = LoadFader();
    _app.Run(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Palette("town").Color(), Palette("saltwick").Color());

    first.Owner().Destroy();
    _app.Step();
    EXPECT_EQ(Palette("town").Color(), Palette("heatherby").Color());
}

}  // namespace
}  // namespace Render
