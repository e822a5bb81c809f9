/*
 * Checks the lifetime and ordering rules of references and signals, the alignment of pooled
 * memory, the filling of patterns and the limits of the clock. `Listener` appends its letter to a
 * string shared with the test, so that the string shows who was called and in what order. Only the
 * clock test starts an app.
 */
#include <gtest/gtest.h>

#include "engine/Core/Format.h"
#include "engine/Core/Pool.h"
#include "engine/Core/Signal.h"
#include "engine/Core/Time.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

struct Listener : Object {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneEvenIfTheSlotIsReused) {
    auto first = std::make_unique<Object>();
    const Ref<Object> ref = *first;
    first.reset();
    // Made right after the first is freed, so it may get the same slot; the reference must still
    // not take it for its old target.
    const Object second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->InstanceId(), std::logic_error);
}

TEST(Signal, CallsInOrderAndForgetsOneRegistrationAtATime) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    Signal<int> signal;
    for (Listener* listener : {&a, &b, &a}) signal.Register(listener, &Listener::Hear);
    // Each pass removes one registration of `a`, the latest first: "aba", "ab", "b". The last
    // removal but one finds none left and does no harm.
    for (const char* expected : {"aba", "ab", "b", "b"}) {
        heard.clear();
        signal.Fire(0);
        EXPECT_EQ(heard, expected);
        signal.UnRegister(&a, &Listener::Hear);
    }
}

TEST(Signal, ChangesDuringAFiringCountFromTheNextButTheDestroyedAreNeverCalled) {
    std::string heard;
    Listener removed(heard, 'r');
    Listener added(heard, 'a');
    auto destroyed = std::make_unique<Listener>(heard, 'd');
    Signal<> signal;
    // The first firing removes its own listener, adds another and destroys a third. `removed` is
    // still heard in that firing, `added` only in the second, and `destroyed` in neither, which
    // gives "ra".
    signal.Register(&removed, [&] {
        signal.UnRegister(&removed);
        signal.Register(&added, &Listener::Hear);
        destroyed.reset();
    });
    signal.Register(&removed, &Listener::Hear);
    signal.Register(destroyed.get(), &Listener::Hear);
    signal.Fire();
    signal.Fire();
    EXPECT_EQ(heard, "ra");
}

TEST(Pool, AlignsEveryBlockAsNewWould) {
    for (const std::size_t bytes : {1, 8, 24, 40}) {
        // Two blocks are held at once, because the first may be aligned by luck while the second
        // also depends on the spacing.
        const std::array blocks{Pool::Take(bytes), Pool::Take(bytes)};
        for (void* block : blocks) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0U) << bytes;
            Pool::GiveBack(block, bytes);
        }
    }
}

TEST(Format, FillsPlaceholdersAndLeavesAMalformedPatternAlone) {
    // Doubled braces stand for one brace, so "{{{2}}}" is a brace, the third argument and a brace.
    EXPECT_EQ(Format("{1} {0} {{{2}}}", "a", 2, 0.1F), "2 a {0.1}");
    // With one argument, "{1}" is out of range and counts as malformed too; the pattern comes back
    // unchanged and nothing is thrown.
    for (const char* malformed : {"{", "}", "{}", "{x}", "{1}", "{0", "{-1}"})
        EXPECT_EQ(Format(malformed, 1), malformed);
}

TEST(Time, CapsAStallAndStartsAfreshWithEachApplication) {
    Testing::TestApp app;
    Time::SetScale(0.5F);
    // The long step is cut to `MaxStep` before the scale applies, so the scaled delta is exactly
    // half of it.
    app.Step(1, 60);
    EXPECT_EQ(Time::UnscaledDelta(), Time::MaxStep);
    EXPECT_EQ(Time::Delta(), Time::MaxStep / 2);
    app.Restart();
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Engine
