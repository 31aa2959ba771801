// The audit on a one-page program made for it: each fault planted in the
// page's rows or procedures is named with its message, and the sound page
// shows none.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "audit/audit.hpp"
#include "frame/app.hpp"
#include "frame/design_kit.hpp"
#include "frame/kept.hpp"
#include "frame/page_kit.hpp"
#include "frame/page_rule.hpp"
#include "frame/routes.hpp"
#include "frame/stage.hpp"
#include "frame/value_store.hpp"
#include "platform/numbers.hpp"
#include "platform/scripted_services.hpp"

namespace {

using frame::Box;
using frame::Dependency;

enum class Plant {
  None,
  DroppedSource, SiblingRow, KeptValue, KeptList, WrongCopy, NeedlessHold,
  RefusedWhileTyped, SilentUnfinished, Undeclared, OtherWay, Untold, WrongTold, Unpublished, StaleCopy,
  LateRead, ReadItself, OneStateRead, RowsThatCannotStand,
};

constexpr frame::ControlRef kKept = frame::KeptValue("kept");
constexpr frame::design::Place kPage0 = frame::design::TabPage("tabGeneral", platform::kNoIndex, 0);
constexpr frame::design::Place kPage1 = frame::design::TabPage("tabGeneral", platform::kNoIndex, 1);

// Command28(1): Text1(3) is the larger of A = Text1(1) and B = Text1(2), and
// Text1(5) is A + 1. (2) keeps A, (3) writes three times what it kept into
// Text1(6). (4) copies A into Text1(7). (5) passes Text1(8), which nothing
// computes, on into Text1(9). The others each serve one check: their rows
// and procedures follow below.
class Page final : public frame::Page {
 public:
  Page(frame::App& app, Plant plant) : app_(app), plant_(plant) {
    const auto planted = [plant](Plant p, Dependency fault, Dependency sound) { return plant == p ? fault : sound; };
    rows_ = {
        planted(Plant::DroppedSource, {Box(3), {{Box(2)}}}, {Box(3), {{Box(1), Box(2)}}}),
        planted(Plant::SiblingRow, {Box(5), {{Box(2)}}}, {Box(5), {{Box(1)}}}),
        planted(Plant::KeptValue, {Box(6), {}}, {Box(6), {{kKept}}}),
        planted(Plant::WrongCopy, {Box(7), {{Box(2)}}}, {Box(7), {{Box(1)}}}),
        planted(Plant::NeedlessHold, {Box(8), {}, {{{"Command28", 4}}}}, {Box(8), {}, {{{"Command28", 5}}}}),
        {Box(9), {{Box(8)}}},
        planted(Plant::OtherWay, {Box(12), {{Box(1)}}, {}, {{frame::Option(2)}}},
                {Box(12), {{Box(1)}}, {}, {{frame::Option(1)}}}),
        {.result = Box(13), .from = {{Box(1), Box(2)}}, .choice = true},
        planted(Plant::Unpublished, {Box(14), {}}, {Box(14), {}, {{{"Command28", 9}}}}),
        {Box(15), {{Box(14)}}},
        {Box(16), {}, {{{"Command28", 9}}}},
        {Box(24), {{Box(16)}}},
        planted(Plant::StaleCopy, {Box(19), {}}, {Box(19), {{Box(18)}}}),
        planted(Plant::LateRead, {Box(20), {{Box(1)}}}, {Box(20), {{Box(1), kKept}}}),
        planted(Plant::LateRead, {Box(25), {{Box(1)}}}, {Box(25), {{Box(1), kKept}}}),
        planted(Plant::ReadItself, {Box(21), {{Box(1)}}}, {Box(21), {{Box(2)}}}),
        {Box(22), {}, {{{"Command28", 16}}}},
    };
    if (plant != Plant::Undeclared) rows_.push_back({Box(17), {{Box(1)}}});
    if (plant == Plant::RowsThatCannotStand)
      rows_.insert(rows_.end(), {{Box(5), {{Box(2)}}}, {Box(26), {{Box(26)}}}, {Box(27), {{{"Nowhere"}}}}});
    for (int i = 0; i < frame::kValueStoreSize; ++i)
      boxes_[static_cast<std::size_t>(i)] = frame::design::Box({}, i, {0, 300 * i, 900, 285});
    boxes_[18] = frame::design::Box(kPage0, 18, {0, 0, 900, 285});
    boxes_[19] = frame::design::Box(kPage1, 19, {0, 0, 900, 285});
  }
  void Build(platform::Window& w) override {
    for (int i = 1; i <= 17; ++i) {
      const frame::design::Place place = i == 11 || i == 13 ? kPage0 : i == 12 ? kPage1 : frame::design::Place{};
      w.create(frame::design::Button(place, "Command28", i, {1000, 300 * i, 900, 285}, "OK"));
    }
    for (int i = 1; i <= 2; ++i) w.create(frame::design::Option({}, i, {2000, 300 * i, 900, 285}, "Way"));
    kept_.Forget();
  }
  void DeclareRoutes(frame::Routes& routes) override {
    using enum frame::ArrayEvent;
    routes.on(Command28Click, 1, [this] {
      app_.WriteNumber(app_.text1(3), std::max(A(), B()));
      app_.WriteNumber(app_.text1(5), A() + 1);
    });
    routes.on(Command28Click, 2, [this] {
      if (plant_ == Plant::KeptList) kept_.Keep(A(), {});
      else kept_.Keep(A(), {Box(1)});
    });
    routes.on(Command28Click, 3, [this] { app_.WriteNumber(app_.text1(6), kept_.Read() * 3); });
    routes.on(Command28Click, 4, [this] { app_.text1(7).setText(app_.text1(1).text()); });
    routes.on(Command28Click, 5, [this] { app_.text1(9).setText(app_.text1(8).text()); });
    // A check that runs while a person types lets a number still being typed stand.
    routes.on(Text1Change, 10, [this] {
      platform::Control& box = app_.text1(10);
      if (plant_ != Plant::RefusedWhileTyped) {
        frame::RefuseUnlessNumber(app_, box);
      } else if (!box.text().empty() && !platform::IsNumeric(box.text())) {
        app_.InvalidValueBox();
        box.setText("");
      }
    });
    // A step refuses a number still being typed with a word.
    routes.on(Command28Click, 6, [this] {
      const std::optional<double> v = app_.ReadNumber(app_.text1(11));
      if (!v && plant_ != Plant::SilentUnfinished) app_.InvalidValueGroup();
    });
    routes.on(Command28Click, 7, [this] {
      app_.WriteNumber(app_.text1(12), A() * 2);
      app_.WriteNumber(app_.text1(17), A() + 2);
    });
    // A choice tells which of its sources it copies.
    routes.on(Command28Click, 8, [this] {
      if (plant_ != Plant::Untold) app_.dependencies.CopiedFrom(Box(13), Box(plant_ == Plant::WrongTold ? 2 : 1));
      app_.text1(13).setText(app_.text1(1).text());
    });
    routes.on(Command28Click, 9, [this] {
      app_.text1(24).setText(app_.text1(16).text());
      app_.text1(15).setText(app_.text1(14).text());
    });
    // Text1(19) on the second page is a copy of Text1(18) on the first, made
    // by one way on (11) and not by the other (13); (12) goes back.
    routes.on(Command28Click, 11, [this] {
      app_.text1(19).setText(app_.text1(18).text());
      frame::OpenPage(app_.control("tabGeneral"), 1);
    });
    routes.on(Command28Click, 12, [this] { frame::OpenPage(app_.control("tabGeneral"), 0); });
    routes.on(Command28Click, 13, [this] { frame::OpenPage(app_.control("tabGeneral"), 1); });
    // Read after the last write, the kept value decides whether Text1(20) is written again.
    routes.on(Command28Click, 14, [this] {
      app_.WriteNumber(app_.text1(20), A() + 2);
      if (kept_.Read() > 300) app_.WriteNumber(app_.text1(20), A() * 3);
    });
    // The kept value decides whether Text1(25) is written at all.
    routes.on(Command28Click, 17, [this] {
      if (kept_.Read() > 50) app_.WriteNumber(app_.text1(25), A() * 3);
    });
    // Text1(21) is read before it is written.
    routes.on(Command28Click, 15, [this] {
      if (app_.text1(21).text() != "done") app_.WriteNumber(app_.text1(21), B() + 1);
    });
    // The step reads what it is held for, unless the plant's Text1(23) says "0".
    routes.on(Command28Click, 16, [this] {
      if (plant_ != Plant::OneStateRead || app_.text1(23).text() != "0") (void)app_.text1(22).text();
    });
  }
  std::span<const platform::ControlDesign> ValueStoreRows() const override { return boxes_; }
  std::span<const Dependency> Dependencies() const override { return rows_; }

 private:
  double A() { return *app_.ReadNumber(app_.text1(1)); }
  double B() { return *app_.ReadNumber(app_.text1(2)); }

  frame::App& app_;
  Plant plant_;
  frame::Kept<double> kept_{app_.platform, kKept};
  std::vector<Dependency> rows_;
  std::array<platform::ControlDesign, frame::kValueStoreSize> boxes_{};
};

struct OnePage final : frame::Stage {
  OnePage(frame::App& app, Plant plant) : frame::Stage("test") { AddPage<Page>(app, plant); }
};

// The program on a headless platform of its own, as the audit copies it too.
class TestProgram final : public audit::ProgramCopy {
 public:
  explicit TestProgram(Plant plant) : stage_(app_, plant) {
    routes_.setOwner("test");
    stage_.DeclareRoutes(routes_);
    app_.stages.push_back(&stage_);
    for (std::span<const Dependency> rows : stage_.Dependencies()) app_.dependencies.Declare(rows);
    app_.routes = &routes_;
  }
  platform::HeadlessPlatform& Headless() override { return headless_; }
  frame::App& Program() override { return app_; }
  void Main() override { app_.Main(); }
  // Started, with the main window loaded.
  frame::App& Loaded() {
    Main();
    headless_.platform.click(headless_.platform.window("Form1")->get("Command1"));
    return app_;
  }

 private:
  platform::HeadlessPlatform headless_;
  frame::App app_{headless_.platform};
  frame::Routes routes_;
  OnePage stage_;
};

// What the audit finds while a person starts the program, types A = 100 and
// B = 200, presses the buttons that the plant leaves enabled, and gives each
// check its own case.
std::vector<std::string> Faults(Plant plant) {
  // The plants change procedures too: no verdict of another plant stands.
  audit::Audit::ForgetTrials();
  TestProgram program(plant);
  audit::Audit audit(program.Program(), [plant] { return std::make_unique<TestProgram>(plant); });
  platform::Platform& p = program.Headless().platform;
  platform::Window& w = program.Loaded().main();
  const auto type = [&](int slot, const char* text) { p.typeText(w.get("Text1", slot), text); };
  const auto click = [&](int button) {
    if (w.get("Command28", button).enabled()) p.click(w.get("Command28", button));
  };
  type(1, "100");
  type(2, "200");
  for (int button = 1; button <= 4; ++button) click(button);
  type(10, "-5");
  type(11, "1E");
  click(6);
  p.click(w.get("Option1", 1));
  click(7);
  click(8);
  type(14, "5");
  type(16, "7");
  click(9);
  type(18, "4");
  click(11);
  click(12);
  p.setTextByUser(w.get("Text1", 18), "6");
  click(13);
  click(14);
  click(17);
  click(15);
  type(23, "0");
  return audit.TakeFaults();
}

// Whether the audit named the fault when the plant was put in; else what it found.
testing::AssertionResult Found(Plant plant, const std::string& fault) {
  const std::vector<std::string> faults = Faults(plant);
  if (std::find(faults.begin(), faults.end(), fault) != faults.end()) return testing::AssertionSuccess();
  testing::AssertionResult missed = testing::AssertionFailure();
  missed << "not found: " << fault << "\nthe audit found " << faults.size() << ":";
  for (const std::string& f : faults) missed << "\n  " << f;
  return missed;
}

// The fault of a result whose row leaves out a read it depends on.
std::string Unnamed(const std::string& procedure, const std::string& box, const std::string& from) {
  return procedure + "_Click wrote " + box + " from " + from + ", which the row of " + box + " does not name (in " __FILE__
         ")";
}

TEST(Audit, FindsNothingWhereTheRowsSayWhatTheProgramDoes) { EXPECT_EQ(Faults(Plant::None), std::vector<std::string>{}); }

TEST(Audit, NamesEachFaultPlantedInTheRowsOrTheProcedures) {
  // B wins over A; only an answer beyond B shows that A decides the larger.
  EXPECT_TRUE(Found(Plant::DroppedSource, Unnamed("Command28(1)", "Text1(3)", "Text1(1)")));
  // The row of Text1(3) names A: that of Text1(5) must too.
  EXPECT_TRUE(Found(Plant::SiblingRow, Unnamed("Command28(1)", "Text1(5)", "Text1(1)")));
  EXPECT_TRUE(Found(Plant::KeptValue, Unnamed("Command28(3)", "Text1(6)", "kept")));
  EXPECT_TRUE(Found(Plant::KeptList, "Command28(2)_Click kept kept from Text1(1), which the list of sources it is "
                                     "kept with does not name (in " __FILE__ ")"));
  EXPECT_TRUE(Found(Plant::WrongCopy, "Command28(4)_Click copies Text1(1) into Text1(7), whose row does not name it"));
  EXPECT_TRUE(Found(Plant::NeedlessHold, "Command28(4) is held for Text1(8), which its step neither reads nor passes "
                                         "on to a later page that computes from it (the row of Text1(8) in " __FILE__
                                         ")"));
  EXPECT_TRUE(Found(Plant::RefusedWhileTyped, "Text1(10) refused the unfinished number \"-\" while it was typed"));
  EXPECT_TRUE(Found(Plant::SilentUnfinished,
                    "Command28(6)_Click read Text1(11) holding the unfinished number \"1E\" and went on without a word"));
  EXPECT_TRUE(Found(Plant::Undeclared, "Command28(7)_Click wrote Text1(17), which no row declares"));
  EXPECT_TRUE(Found(Plant::OtherWay, "Command28(7)_Click wrote Text1(12), which no row declares for the way chosen now"));
  EXPECT_TRUE(Found(Plant::Untold, "Command28(8)_Click wrote Text1(13), a choice among its row's sources, without "
                                   "telling which it copies"));
  EXPECT_TRUE(Found(Plant::WrongTold, "Command28(8)_Click wrote Text1(13) as a copy of Text1(2), but copied Text1(1)"));
  EXPECT_TRUE(Found(Plant::Unpublished,
                    "Command28(9)_Click passes Text1(14) on into Text1(15) without being declared its publisher"));
  EXPECT_TRUE(Found(Plant::StaleCopy, "Text1(19) shows \"4\", which Command28(11)_Click copied from Text1(18); that "
                                      "holds \"6\" now"));
}

// Three ways a rule could judge less than it seems.
TEST(Audit, JudgesLateReadsResultsReadBeforeTheyAreWrittenAndHoldsInEveryState) {
  // Read after the page's last write, the kept value decides whether it
  // writes again; below a bound, it leaves a result unwritten.
  EXPECT_TRUE(Found(Plant::LateRead, Unnamed("Command28(14)", "Text1(20)", "kept")));
  EXPECT_TRUE(Found(Plant::LateRead, Unnamed("Command28(17)", "Text1(25)", "kept")));
  // A box read before it is written is a result all the same, not a box tidied.
  EXPECT_TRUE(Found(Plant::ReadItself, Unnamed("Command28(15)", "Text1(21)", "Text1(2)")));
  // Held while the step reads the box, needlessly once Text1(23) says it does not.
  EXPECT_TRUE(Found(Plant::OneStateRead, "Command28(16) is held for Text1(22), which its step neither reads nor "
                                         "passes on to a later page that computes from it (the row of Text1(22) in " __FILE__
                                         ")"));
}

// The rule's own checks, which the walk makes after every step, each on a
// fault planted in the program's rows or state.
TEST(DependencyRule, NamesRowsThatCannotStandValuesItDidNotRecordOrOutlivedAndButtonsLetThrough) {
  EXPECT_EQ(TestProgram(Plant::RowsThatCannotStand).Loaded().dependencies.Faults(),
            (std::vector<std::string>{"Text1(5) is declared twice", "Text1(26) is computed from itself",
                                      "Text1(27) names Nowhere, which does not exist"}));
  TestProgram program(Plant::None);
  frame::App& app = program.Loaded();
  platform::Platform& p = program.Headless().platform;
  p.typeText(app.text1(1), "100");
  p.typeText(app.text1(2), "200");
  p.click(app.control("Command28", 7));  // Text1(12) is written before its way is chosen
  p.click(app.control("Option1", 1));
  p.removeWatcher(&app.dependencies);  // a change the rule is not told of
  app.text1(1).setText("300");
  p.addWatcher(&app.dependencies);
  app.control("Command28", 9).setHeld(false);
  EXPECT_EQ(app.dependencies.Stale(),
            (std::vector<std::string>{"Text1(12) shows a value that was withdrawn or never recorded",
                                      "Text1(17) outlived a change of its sources"}));
  EXPECT_EQ(app.dependencies.PassedOnEmpty(),
            (std::vector<std::string>{"Command28(9) is enabled while Text1(14) holds no number",
                                      "Command28(9) is enabled while Text1(16) holds no number"}));
}

}  // namespace
