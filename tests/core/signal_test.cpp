/*
 * Checks that references and signals cope with objects that die or change while in use. Ref must
 * notice that its target is gone, and Signal must finish a walk even when listeners are added or
 * removed, or the signal itself is destroyed.
 */
#include <gtest/gtest.h>

#include "core/signal.h"

namespace pellowin {
namespace {

TEST(Ref, GoesNullAndThrowsEvenWhenItsSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = first.get();
    first.reset();
    // Created after the first died, so it may take over its slot; the old reference must not come
    // to life through it.
    const Tracked second;

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST(Signal, ChangesDuringAWalkCountFromTheNextButTheDeadAreSkippedAtOnce) {
    Signal<> signal;
    std::string heard;
    Tracked remover;
    Tracked removed;
    auto destroyed = std::make_unique<Tracked>();
    signal.Add(&remover, [&] {
        heard += 'a';
        signal.Remove(&remover);
        signal.Remove(&removed);
        destroyed.reset();
        signal.Add(Owner::Forever(), [&] { heard += 'd'; });
    });
    signal.Add(&removed, [&] { heard += 'b'; });
    signal.Add(destroyed.get(), [&] { heard += 'c'; });

    // The first walk hears "ab": the removal of b counts only from the next walk, but c is skipped
    // because its owner is dead. The second walk hears only d.
    signal.Invoke();
    signal.Invoke();
    EXPECT_EQ(heard, "abd");
}

TEST(Signal, MayBeDestroyedByItsOwnListener) {
    auto signal = std::make_unique<Signal<int>>();
    int heard = 0;
    // The walk must not rely on the signal object after this call, since the second listener still
    // has to receive 7.
    signal->Add(Owner::Forever(), [&](int) { signal.reset(); });
    signal->Add(Owner::Forever(), [&](int value) { heard = value; });
    signal->Invoke(7);
    EXPECT_EQ(heard, 7);
}

}  // namespace
}  // namespace pellowin
