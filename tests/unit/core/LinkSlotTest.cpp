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

// A seam of its own, so that installing its live object leaves the other test's seam alone.
struct InstalledSeam : LinkSlot<InstalledSeam> {
    virtual ~InstalledSeam() = default;
    virtual int Answer() { return 0; }
};

struct LiveBody : InstalledSeam {
    int Answer() override { return 7; }
};

TEST(LinkSlot, TheInstalledLiveObjectReplacesTheFallbackAndStandInsStillGoOnTop) {
    EXPECT_EQ(InstalledSeam::Current().Answer(), 0) << "the fallback until the live object is installed";
    static LiveBody live;
    InstalledSeam::Install(live);
    EXPECT_EQ(&InstalledSeam::Current(), &live);
    struct StandIn : InstalledSeam {
        int Answer() override { return 3; }
    } standIn;
    {
        InstalledSeam::Scoped scope(standIn);
        EXPECT_EQ(InstalledSeam::Current().Answer(), 3);
    }
    EXPECT_EQ(InstalledSeam::Current().Answer(), 7);
}

}  // namespace
