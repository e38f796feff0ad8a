#include "engine/scene/Object.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using LookUp = WorldTest;

// The battle's markers and the tutorial's targets are found this way, so the order is part of the contract.
TEST_F(LookUp, ByNameGoesDepthFirstFromTheObjectItselfAndMayPassOverHidden) {
    Object& a = Object::Create("a");
    Object& x = Object::Create("x", &a);
    Object& hidden = Object::Create("t", &x);
    hidden.SetActive(false);
    Object& shown = Object::Create("t", &a);
    Object& y = Object::Create("y", &a);
    Object& deeper = Object::Create("t", &y);
    Object::Create("a", &y);
    Object& gone = Object::Create("gone", &y);

    EXPECT_EQ(a.Find("t"), &hidden);
    EXPECT_EQ(a.Find("t", Hidden::kSkipped), &shown);
    EXPECT_EQ(a.Find("a"), &a);
    EXPECT_EQ(a.FindPath("y/t"), &deeper);
    EXPECT_EQ(y.FindNear("x/t"), &hidden);
    EXPECT_EQ(a.Find(""), nullptr);

    Object& later = Object::Create("t");
    EXPECT_EQ(Object::FindActive("t"), &shown);
    shown.SetActive(false);
    deeper.SetActive(false);
    EXPECT_EQ(Object::FindActive("t"), &later);

    gone.Destroy();
    EXPECT_EQ(a.Find("gone"), nullptr);
}

}  // namespace
}  // namespace ff
