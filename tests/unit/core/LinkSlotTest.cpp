#include <gtest/gtest.h>

#include "core/LinkSlot.h"

namespace {

struct Seam : LinkSlot<Seam> {
    virtual ~Seam() = default;
    virtual int Answer() { return 0; }
};

struct StandIn : Seam {
    explicit StandIn(int value) : value(value) {}
    int Answer() override { return value; }
    int value;
};

TEST(LinkSlot, ScopedStandInsNestAndEachPutsThePreviousBack) {
    Seam& installed = Seam::Current();
    EXPECT_EQ(&Seam::Current(), &installed) << "one default object for the run";
    StandIn outer(1), inner(2);
    {
        Seam::Scoped a(outer);
        EXPECT_EQ(Seam::Current().Answer(), 1);
        {
            Seam::Scoped b(inner);
            EXPECT_EQ(Seam::Current().Answer(), 2);
        }
        EXPECT_EQ(Seam::Current().Answer(), 1);
    }
    EXPECT_EQ(&Seam::Current(), &installed);
}

}  // namespace
