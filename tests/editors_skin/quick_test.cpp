// The quick configuration of the four aircraft, with the random generator scripted.
#include "tests/editors_skin/skin_fixture.h"

namespace skin_test {
namespace {

class QuickTest : public SkinTest {
protected:
  QuickTest() {
    editRow(1);
    chooseAircraft(kP40);
    chooseUnit("[US] USA (No Unit)");
  }
  // Chooses a rule, also the one already shown.
  static void rule(ui::ComboBox& quick, int item) {
    quick.setListIndex(-1);
    quick.setListIndex(item);
  }
  static void pick(ui::ControlArray<ui::ComboBox>& lists, const std::vector<int>& indexes) {
    for (int k = 0; k < 4; ++k) lists(k).setListIndex(indexes[k]);
  }
  app::frmSkin& s = skin();
};

TEST_F(QuickTest, SkillRulesBasedOnAircraft1) {
  struct Case {
    int item;
    int s;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {1, 2, {2, 2, 2, 2}},
      {2, 3, {3, 2, 1, 0}}, {2, 2, {2, 1, 0, 0}}, {2, 1, {1, 0, 0, 0}}, {2, 0, {0, 0, 0, 0}},
      {3, 3, {3, 2, 3, 2}}, {3, 2, {2, 1, 2, 1}}, {3, 1, {1, 0, 1, 0}}, {3, 0, {0, 0, 0, 0}},
      {4, 3, {3, 2, 2, 1}}, {4, 2, {2, 1, 1, 0}}, {4, 1, {1, 0, 0, 0}}, {4, 0, {0, 0, 0, 0}},
      {5, 3, {3, 3, 3, 3}}, {5, 2, {2, 3, 3, 3}}, {5, 1, {1, 2, 3, 3}}, {5, 0, {0, 1, 2, 3}},
      // No skill for aircraft 1: the table rules change nothing.
      {2, -1, {-1, 1, 2, 3}}, {3, -1, {-1, 1, 2, 3}}, {4, -1, {-1, 1, 2, 3}}, {5, -1, {-1, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    pick(s.cmbSkill, {c.s, 1, 2, 3});
    rule(s.cmbQSkill, c.item);
    EXPECT_EQ(indexes(s.cmbSkill), c.expected) << "item " << c.item << ", aircraft 1 at " << c.s;
    EXPECT_EQ(s.cmbQSkill.ListIndex(), c.item);
  }
}

TEST_F(QuickTest, SkillResetAndRandom) {
  flight().cmbSkill.setText("Ace");
  pick(s.cmbSkill, {0, 1, 2, 0});
  rule(s.cmbQSkill, 0);
  EXPECT_EQ(texts(s.cmbSkill), (Items{"Ace", "Ace", "Ace", "Ace"}));

  // One draw for each aircraft, aircraft 1 included.
  for (double r : {0.9, 0.0, 0.3, 0.6}) fx.scripted.push(r);
  rule(s.cmbQSkill, 6);
  EXPECT_EQ(indexes(s.cmbSkill), (std::vector<int>{3, 0, 1, 2}));
  EXPECT_EQ(fx.scripted.left(), 0u);
}

TEST_F(QuickTest, SkinRules) {
  pick(s.cmbSkin, {2, 1, 0, 1});
  rule(s.cmbQSkin, 1);
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Olive", "Olive", "Olive", "Olive"}));
  rule(s.cmbQSkin, 0);
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Default", "Default", "Default", "Default"}));
  // Random over the whole list, "Default" included.
  for (double r : {0.5, 0.0, 0.9, 0.4}) fx.scripted.push(r);
  rule(s.cmbQSkin, 2);
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Desert", "Default", "Olive", "Desert"}));
  EXPECT_EQ(fx.scripted.left(), 0u);
}

TEST_F(QuickTest, RandomSkinsSkipVoidSkinsOnlyWhenAsked) {
  chooseAircraft(kLaGG);   // "Default", "Void", "void"
  ASSERT_EQ(s.chkNoVoid.Value(), 1);
  // Each aircraft draws "Void", then "void", then "Default".
  for (int k = 0; k < 4; ++k)
    for (double r : {0.5, 0.9, 0.1}) fx.scripted.push(r);
  rule(s.cmbQSkin, 2);
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(fx.scripted.left(), 0u);

  s.chkNoVoid.setValue(0);
  for (double r : {0.5, 0.9, 0.1, 0.5}) fx.scripted.push(r);
  rule(s.cmbQSkin, 2);
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Void", "void", "Default", "Void"}));
  EXPECT_EQ(fx.scripted.left(), 0u);
}

// Pilot pictures and nose art follow the same rules on lists of three items ("Default", A, B).
TEST_F(QuickTest, PictureRulesBasedOnAircraft1) {
  struct Case {
    int item;
    int f;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, 2, {0, 0, 0, 0}},
      {1, 2, {2, 2, 2, 2}}, {1, 1, {1, 1, 1, 1}},
      {2, 2, {2, 2, 2, 2}}, {2, 1, {1, 2, 1, 1}}, {2, 0, {0, 1, 2, 0}},   // increased, no wrap-around
      {3, 1, {1, 0, 1, 1}}, {3, 2, {2, 1, 0, 2}}, {3, 0, {0, 0, 0, 0}},   // decreased, down to "Default"
  };
  for (auto [quick, lists] : {std::pair{&s.cmbQPilot, &s.cmbPilot}, std::pair{&s.cmbQNose, &s.cmbNose}}) {
    for (const Case& c : cases) {
      pick(*lists, {c.f, 2, 1, 2});
      rule(*quick, c.item);
      EXPECT_EQ(indexes(*lists), c.expected) << quick->Name() << " item " << c.item << ", aircraft 1 at " << c.f;
    }
    for (double r : {0.9, 0.0, 0.5, 0.4}) fx.scripted.push(r);
    rule(*quick, 4);
    EXPECT_EQ(indexes(*lists), (std::vector<int>{2, 0, 1, 1})) << quick->Name();
    EXPECT_EQ(fx.scripted.left(), 0u);
  }
  EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, false, false}));
}

TEST_F(QuickTest, QuickNoseArtShowsTheWarningForEachAircraftItChanges) {
  chooseAircraft(kA6M2);
  chooseUnit("[US] USA (No Unit)");
  pick(s.cmbNose, {1, 0, 0, 0});
  rule(s.cmbQNose, 2);   // "Betty", "Lucky", "Betty", "Betty"
  EXPECT_EQ(warnings(s), (std::vector<bool>{true, true, true, true}));
  rule(s.cmbQNose, 3);   // "Betty", "Default", "Betty", "Betty"
  EXPECT_EQ(warnings(s), (std::vector<bool>{true, false, true, true}));
  rule(s.cmbQNose, 0);
  EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, false, false}));
}

} // namespace
} // namespace skin_test
