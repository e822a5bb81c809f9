/*
 * Packs many pictures into an atlas to check that they stay apart, that unused ones are dropped
 * and that the number of pages stays bounded. Pictures are added and looked up by key, and
 * `EndFrame` moves the atlas on by a frame. References to the page textures show when a page has
 * been freed.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/Graphics/Atlas.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

TEST(Atlas, PicturesNeverOverlap) {
    Testing::TestApp app;
    Atlas atlas;
    std::vector<AtlasRegion> regions;
    // Widths run up to 699 and heights up to 299 in a scattered order. The first picture is 0 by
    // 0, so empty ones are covered too.
    for (int i = 0; i < 400; ++i) regions.push_back(atlas.Add({i}, Bitmap(i * 37 % 700, i * 91 % 300)));

    for (const AtlasRegion& region : regions) {
        EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(region.uv.max)));
        const auto overlaps = [&](const AtlasRegion& other) {
            // Coordinates are only comparable within one texture.
            return other.texture == region.texture && other.uv.Overlaps(region.uv);
        };
        // The one match is the region itself.
        ASSERT_EQ(std::ranges::count_if(regions, overlaps), 1);
    }
}

TEST(Atlas, DropsSceneryThatIsNoLongerDrawn) {
    Testing::TestApp app;
    Atlas atlas;
    const Ref<const Texture> passed = atlas.Add({1}, Bitmap(1000, 10)).texture;
    atlas.Add({2}, Bitmap(1000, 10));
    for (int frame = 0; frame < 1000; ++frame) {
        // Looking `{2}` up in each frame keeps it in use, while `{1}` is not asked for again until
        // the end.
        ASSERT_TRUE(atlas.Find({2}));
        atlas.EndFrame();
    }
    EXPECT_FALSE(atlas.Find({1}));
    EXPECT_FALSE(passed);
}

TEST(Atlas, DoesNotGrowWithoutEndWhileNewPicturesKeepComing) {
    Testing::TestApp app;
    Atlas atlas;
    std::map<int, Ref<const Texture>> pages;
    for (int frame = 0; frame < 200; ++frame) {
        const Texture* page = atlas.Add({frame}, Bitmap(500, 500)).texture;
        // Keyed by instance, so a page that takes several pictures counts once. Its reference
        // reads as none when the page is freed.
        pages[page->InstanceId()] = page;
        atlas.EndFrame();
        // A small page that a large one has replaced is gone.
        ASSERT_LE(std::ranges::count_if(pages, [](const auto& entry) { return static_cast<bool>(entry.second); }), 4);
    }
}

}  // namespace
}  // namespace Engine
