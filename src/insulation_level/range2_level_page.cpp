/*
 * Lays out the standard-level page for the range in use and selects the range-2 levels from the
 * required-withstand summary boxes. Each selected level is one row of the range-2 tables, and all
 * of its values are written from that row. Opening the page selects the internal level at once.
 * Option 89 or 90 selects the external level, with 90 also clearing and showing the phase-to-earth
 * clearance frame. The Command29 buttons move between the internal tab, the external tab, the
 * results and the required page. Dependencies() withdraws the way on to the external tab when an
 * internal requirement changes, and withdraws the way to the results when an external one changes.
 */
#include "insulation_level/range2_level_page.hpp"

#include <array>
#include <optional>

#include "frame/app.hpp"
#include "frame/dependencies.hpp"
#include "frame/page_kit.hpp"
#include "frame/page_rule.hpp"
#include "frame/routes.hpp"
#include "insulation_level/level_search.hpp"
#include "insulation_level/results_tables.hpp"
#include "insulation_level/slots.hpp"
#include "platform/window.hpp"
#include "required/slots.hpp"
#include "surge/slots.hpp"

namespace insulation_level {

namespace {

using frame::Box;

// Indices of the pages of tabGeneral.
constexpr int kRequiredWithstandPage = 2, kStandardLevelPage = 3;
// Indices of the tabs of the SSTab1 12 strip.
constexpr int kInternalTab = 0, kExternalTab = 1;
// Label4 indices of the internal, external and phase-to-earth clearance special-test marks.
constexpr int kIntSpecialTest = 295, kExtSpecialTest = 324, kPeClearanceSpecialTest = 337;

// The boxes of a selected level, in the order they are written.
struct LevelBoxes {
  int siwPe, siwPp, liw;
};
constexpr LevelBoxes kInternal{SiwPeIntRange2, SiwPpIntRange2, LiwIntRange2};
constexpr LevelBoxes kExternal{SiwPeExtRange2, SiwPpExtRange2, LiwExtRange2};

// A level is one row of the table, found by all of its requirements together:
// each of its boxes stands only while every box a requirement is read from
// holds what it held then.
using Sources = std::array<frame::ControlRef, frame::kMaxSources>;
// The same boxes that SelectRange2IntLevel and SelectRange2ExtLevel read their requirements from.
constexpr Sources kInternalRequirements{{Box(required::UrwSfPeInt), Box(required::SiwPeInt),
                                         Box(required::UrwSfPpInt), Box(required::SiwPpInt),
                                         Box(required::UrwFfPpInt)}};
constexpr Sources kExternalRequirements{{Box(required::UrwSfPeExt), Box(required::SiwPeExt),
                                         Box(required::UrwSfPpExt), Box(required::SiwPpExt),
                                         Box(required::UrwFfPpExt)}};
// The page selects the internal level anew each time it opens, so only the
// way on to the external page waits for it; the results wait for the
// external level.
constexpr frame::ControlRef kToExternalPage{"Command29", 39}, kToResults{"Command29", 40};
constexpr frame::Dependency kDependencies[] = {
    {Box(SiwPeIntRange2), kInternalRequirements, {{kToExternalPage}}},
    {Box(SiwPpIntRange2), kInternalRequirements, {{kToExternalPage}}},
    {Box(LiwIntRange2), kInternalRequirements, {{kToExternalPage}}},
    {Box(SiwPeExtRange2), kExternalRequirements, {{kToResults}}},
    {Box(SiwPpExtRange2), kExternalRequirements, {{kToResults}}},
    {Box(LiwExtRange2), kExternalRequirements, {{kToResults}}},
};

// Each of the three values comes from its own table at the same row index, so the boxes always
// show one consistent row.
void WriteLevel(frame::App& app, const LevelBoxes& boxes, const Range2Level& level, int specialTest) {
  app.WriteNumber(app.text1(boxes.siwPe), gRange2SiwPe[level.row]);
  app.WriteNumber(app.text1(boxes.siwPp), gRange2SiwPp[level.row]);
  app.WriteNumber(app.text1(boxes.liw), gRange2Liw[level.row]);
  app.control("Label4", specialTest).setVisible(level.specialTest);
}

}  // namespace

std::span<const frame::Dependency> Range2LevelPage::Dependencies() const { return kDependencies; }

void Range2LevelPage::Build(platform::Window& w) {
  w.createAll(Design());
  // The page's requirement variables belong to the main window: a new one starts them afresh.
  vars_.Forget();
}

// Button 31 opens the page, options 89 and 90 choose the external mode, and buttons 38 to 41
// navigate.
void Range2LevelPage::DeclareRoutes(frame::Routes& routes) {
  using enum frame::ArrayEvent;
  routes.on(Command21Click, 31, [this] { OpenStandardLevelPage(); });
  routes.on(Option1Click, 89, [this] { SelectRange2ExtLevel(); });
  routes.on(Option1Click, 90, [this] { SelectRange2ExtLevelWithClearances(); });
  routes.on(Command29Click, 38, [this] { BackToRequiredFromRange2(); });
  routes.on(Command29Click, 39, [this] { OpenRange2ExternalTab(); });
  routes.on(Command29Click, 40, [this] { OpenResultsRange2(); });
  routes.on(Command29Click, 41, [this] { BackToRange2InternalTab(); });
}

// The page is opened before its layout is set. In range 1 nothing is selected until option 85 or
// 86 is clicked.
void Range2LevelPage::OpenStandardLevelPage() {
  frame::OpenPage(app_.control("tabGeneral"), kStandardLevelPage);
  if (app_.IsRange1()) {
    LayOutRange1();
    return;
  }
  LayOutRange2();
  SelectRange2IntLevel();
}

// Range 1 uses frame 6 with the Command21 buttons; the tab strip and the range-2 buttons are
// hidden.
void Range2LevelPage::LayOutRange1() {
  app_.control("Frame37", 6).setVisible(true);
  app_.control("SSTab1", 12).setVisible(false);
  frame::SetVisible(app_, {{"Command21", 33}, {"Command21", 34}}, true);
  frame::SetVisible(app_, {{"Command29", 38}, {"Command29", 39}}, false);
}

// The strip is reset to the internal tab each time, matching the internal level selected just
// after.
void Range2LevelPage::LayOutRange2() {
  app_.control("Frame37", 6).setVisible(false);
  platform::Control& strip = app_.control("SSTab1", 12);
  strip.setVisible(true);
  frame::OpenPage(strip, kInternalTab);
  frame::SetVisible(app_, {{"Command21", 33}, {"Command21", 34}}, false);
  frame::SetVisible(app_, {{"Command29", 38}, {"Command29", 39}}, true);
}

// Button 39 is set before the refusal, so a refused selection leaves it disabled.
void Range2LevelPage::SelectRange2IntLevel() {
  const std::optional<double> pe = Largest({required::UrwSfPeInt, required::SiwPeInt});
  const std::optional<double> pp = Largest({required::UrwSfPpInt, required::SiwPpInt});
  const std::optional<double> liw = Largest({required::UrwFfPpInt});
  // The way on waits for an internal level that stands for the values on screen.
  app_.control("Command29", 39).setEnabled(pe && pp && liw);
  if (!pe || !pp || !liw) {
    RefuseSelection({SiwPeIntRange2, SiwPpIntRange2, LiwIntRange2}, {kIntSpecialTest});
    return;
  }
  WriteLevel(app_, kInternal, SearchRange2Level(*pe, *pp, *liw, fits_), kIntSpecialTest);
}

bool Range2LevelPage::SelectRange2ExtLevel() {
  SetRunVisible("Label4", 326, 334, false);
  frame::SetVisible(
      app_, {Box(ClearancePeTableA2), Box(U50Pe), Box(LiwFromClearancePe), {"Label4", kPeClearanceSpecialTest}}, false);
  app_.control("Frame37", 12).setVisible(true);
  app_.control("Frame37", 13).setVisible(false);
  platform::Control& next = app_.control("Command29", 40);
  next.setEnabled(true);

  const std::optional<double> pe = Largest({required::UrwSfPeExt, required::SiwPeExt});
  const std::optional<double> pp = Largest({required::UrwSfPpExt, required::SiwPpExt});
  // An ignored fast-front value sets no lightning requirement.
  const bool liwIgnored = app_.text1(required::UrwFfPpExt).text() == surge::kIgnored;
  const std::optional<double> liw = liwIgnored ? std::nullopt : Largest({required::UrwFfPpExt});
  // An ignored lightning value is passed on as empty rather than refused; a missing one that is
  // not ignored is refused.
  if (!pe || !pp || (!liwIgnored && !liw)) {
    next.setEnabled(false);
    RefuseSelection({SiwPeExtRange2, SiwPpExtRange2, LiwExtRange2}, {kExtSpecialTest});
    return false;
  }
  WriteLevel(app_, kExternal, SearchRange2Level(*pe, *pp, liw, fits_), kExtSpecialTest);
  return true;
}

// After a successful external selection, shows the clearance frame 13 and disables the results
// button until a clearance is given. It also empties the earlier equation clearance and the
// phase-to-earth clearance boxes, and deselects the structure options 91 and 92.
void Range2LevelPage::SelectRange2ExtLevelWithClearances() {
  if (!SelectRange2ExtLevel()) return;
  app_.text1(ClearancePpEquation).setText("");
  app_.control("Frame37", 13).setVisible(true);
  app_.control("Command29", 40).setEnabled(false);
  app_.control("Frame37", 16).setVisible(false);
  frame::Deselect(app_, {frame::Option(91), frame::Option(92)});
  frame::Clear(app_, {Box(ClearancePeTableA2), Box(U50Pe), Box(LiwFromClearancePe)});
  app_.control("Label4", kPeClearanceSpecialTest).setVisible(false);
}

// Label23 8 takes the platform clock's short date; both ways on from the internal tab refresh it.
void Range2LevelPage::WriteDate() { app_.control("Label23", 8).setCaption(app_.platform.clock().shortDate()); }

void Range2LevelPage::BackToRequiredFromRange2() {
  frame::OpenPage(app_.control("tabGeneral"), kRequiredWithstandPage);
}

void Range2LevelPage::OpenRange2ExternalTab() {
  WriteDate();
  frame::OpenPage(app_.control("SSTab1", 12), kExternalTab);
}

// The strip goes back to the internal tab before the results open.
void Range2LevelPage::OpenResultsRange2() {
  WriteDate();
  frame::OpenPage(app_.control("SSTab1", 12), kInternalTab);
  results_.OpenResultsTableRange2();
}

// Hides the external frames and deselects options 89 and 90, so a return to the external tab
// starts with no mode chosen.
void Range2LevelPage::ClearRange2ExternalMode() {
  frame::SetVisible(app_, {{"Frame37", 12}, {"Frame37", 13}}, false);
  frame::Deselect(app_, {frame::Option(89), frame::Option(90)});
}

void Range2LevelPage::BackToRange2InternalTab() {
  ClearRange2ExternalMode();
  frame::OpenPage(app_.control("SSTab1", 12), kInternalTab);
}

}  // namespace insulation_level
