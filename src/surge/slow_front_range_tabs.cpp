/*
 * Runs the two twin calculation strips of the slow-front page from one set of handlers, each given
 * the SlowFrontRange record of its strip. The phase-to-earth "OK" derives B from Um and x from
 * Ue2, keeps both in Kept values, and writes Uet and Urp phase to earth. The phase-to-phase tab
 * computes Up2, Upt and Urp only from those kept values, so it gives results only after an "OK"
 * has kept them. The last "Next >>" copies the results into the page's summary boxes and sets the
 * accepted flag. The dependency table tells the frame which controls each result is derived from.
 */
#include "surge/slow_front_range_tabs.hpp"

#include <array>

#include "frame/app.hpp"
#include "frame/caption_click.hpp"
#include "frame/number_text.hpp"
#include "frame/page_kit.hpp"
#include "frame/page_rule.hpp"
#include "frame/routes.hpp"
#include "platform/numbers.hpp"
#include "surge/slow_front_fits.hpp"
#include "surge/slow_front_page.hpp"
#include "surge/slow_front_range.hpp"
#include "surge/slots.hpp"

namespace surge {

namespace {

using frame::Box;
using frame::ControlRef;
using frame::IsFilled;
using frame::NumberAsTyped;
namespace fits = slow_front_fits;

// Shown beside the result frame only for a range whose `external` flag is set.
constexpr const char* kExternalFrame = "Frame26";

// The order here fixes the order of the rows in both tables below, which are sized for exactly two
// ranges.
constexpr const SlowFrontRange* kRanges[] = {&kRange1, &kRange2};

// The caption labels of the unit options and their subscripts.
constexpr auto kCaptionClicks = [] {
  // Four rows per range for two ranges; a third range would index past the array during constant
  // evaluation, so it would not compile.
  std::array<frame::CaptionOption, 8> rows{};
  std::size_t n = 0;
  for (const SlowFrontRange* range : kRanges) {
    rows[n++] = {range->kvSubscript, range->optionKv};
    rows[n++] = {range->kvCaption, range->optionKv};
    rows[n++] = {range->puSubscript, range->optionPu};
    rows[n++] = {range->puCaption, range->optionPu};
  }
  return rows;
}();

// The Ue2 row of tab 0: caption, subscript, meaning and box.
std::array<ControlRef, 4> Ue2Row(const SlowFrontRange& range) {
  const SlowFrontCaptionRow& row = range.ue2Row;
  return {{{row.captionName, row.caption}, {"Label41", row.subscript}, {row.asideName, row.aside}, Box(range.ue2)}};
}

// The Uet and Urp rows of tab 0 with the rule line between them and Ups.
std::array<ControlRef, 12> PeResults(const SlowFrontRange& range) {
  const SlowFrontCaptionRow& uet = range.uetRow;
  const SlowFrontCaptionRow& urp = range.urpPeRow;
  // The rule line is four consecutive Label30 controls starting at peRule.
  const int rule = range.peRule;
  return {{{uet.captionName, uet.caption}, {"Label41", uet.subscript}, {uet.asideName, uet.aside}, Box(range.uet),
           Box(range.urpPe), {urp.captionName, urp.caption}, {"Label41", urp.subscript}, {urp.asideName, urp.aside},
           {"Label30", rule}, {"Label30", rule + 1}, {"Label30", rule + 2}, {"Label30", rule + 3}}};
}

// Ue2 in the unit chosen and Um give B and x, from which tab 0 calculates
// Uet and tab 1 the fits of the switching case; each Urp is limited by the
// strip's copy of Ups.
// Tab 1 evaluates the fits on the B and x that the last "OK" of tab 0 kept,
// never on the Ue2 box: a Ue2 typed after it changes nothing there until the
// next "OK" keeps another x.
constexpr std::array<frame::Dependency, 5> RangeDependencies(const SlowFrontRange& range) {
  const ControlRef ue2 = Box(range.ue2), kv{"Option1", range.optionKv}, pu{"Option1", range.optionPu}, um{"txtUm"};
  const ControlRef reenergization{"Option1", range.optionReenergization},
      energization{"Option1", range.optionEnergization};
  // The third member of a row names the "Next >>" button that passes that result on. Up2 and Upt
  // list the kept B and x, not the Ue2 box.
  return {{
      {Box(range.uet), {{ue2, kv, pu, um}}},
      {Box(range.urpPe), {{ue2, kv, pu, um, Box(range.uet), Box(range.upsPe)}}, {{{"Command21", range.nextPe}}}},
      {Box(range.up2), {{range.puBase, range.ue2Pu, reenergization, energization}}},
      {Box(range.upt), {{range.puBase, range.ue2Pu, reenergization, energization}}},
      {Box(range.urpPp),
       {{range.puBase, range.ue2Pu, reenergization, energization, Box(range.upt), Box(range.upsPp)}},
       {{{"Command21", range.nextPp}}}},
  }};
}

// The external insulation frame: Uptre weighs Upt and Uet by the ratio
// D / Ht; Urp is the lower of Uptre as shown and 2 Ups.
constexpr ControlRef kD = Box(SfClearanceD), kHt = Box(SfHeightHt), kUpt = Box(UptRange2), kUet = Box(UetPeRange2);
// Both external results depend on D, Ht, Upt and Uet; the external Urp also depends on Uptre and
// the copy of Ups, and Command21(16) passes it on.
constexpr frame::Dependency kExternalDependencies[] = {
    {Box(UptreRange2), {{kD, kHt, kUpt, kUet}}},
    {Box(UrpSfPpExtRange2),
     {{kD, kHt, kUpt, kUet, Box(UptreRange2), Box(UpsCopySfPpRange2)}},
     {{{"Command21", 16}}}},
};

// The flag of the accept stands until the next accept.
constexpr auto kDependencies = [] {
  // Five rows per range for two ranges, then the external rows, then the accept flag.
  std::array<frame::Dependency, 10 + std::size(kExternalDependencies) + 1> rows{};
  std::size_t n = 0;
  for (const SlowFrontRange* range : kRanges)
    for (const frame::Dependency& d : RangeDependencies(*range)) rows[n++] = d;
  for (const frame::Dependency& d : kExternalDependencies) rows[n++] = d;
  rows[n++] = frame::Standing(Box(SfAcceptedFlag));
  return rows;
}();

}  // namespace

std::span<const frame::Dependency> SlowFrontRangeTabs::Dependencies() const { return kDependencies; }

// Each Kept value is bound to the platform and to the control reference its range names for it.
SlowFrontRangeTabs::SlowFrontRangeTabs(frame::App& app, SlowFrontPage& page)
    : mPuBaseRange1(app.platform, kRange1.puBase),
      mPuBaseRange2(app.platform, kRange2.puBase),
      mUe2PuRange1(app.platform, kRange1.ue2Pu),
      mUe2PuRange2(app.platform, kRange2.ue2Pu),
      app_(app),
      page_(page) {}

void SlowFrontRangeTabs::Build(platform::Window& w) {
  w.createAll(Design());
  // A rebuilt window starts without B or x, so tab 1 cannot compute from the values of an earlier
  // window.
  for (frame::Kept<double>* kept : {&mPuBaseRange1, &mPuBaseRange2, &mUe2PuRange1, &mUe2PuRange2}) kept->Forget();
  // Emptied rather than set to "0": no accept has run in this window yet.
  mSlowFrontAccepted.clear();
}

void SlowFrontRangeTabs::DeclareRoutes(frame::Routes& routes) {
  using enum frame::ArrayEvent;
  // `range` refers to kRange1 or kRange2 itself, not to the loop variable, so the captured
  // references stay valid after the loop.
  for (const SlowFrontRange* strip : kRanges) {
    const SlowFrontRange& range = *strip;
    routes.on(Option1Click, range.optionKv, [this, &range] { ShowUe2Entry(range); });
    routes.on(Option1Click, range.optionPu, [this, &range] { ShowUe2Entry(range); });
    routes.on(Text1Change, range.ue2, [this, &range] { ValidateUe2(range); });
    routes.on(Command21Click, range.ok, [this, &range] { CalculateUet(range); });
    routes.on(Text1Change, range.urpPe, [this, &range] { EnablePeNext(range); });
    routes.on(Command21Click, range.backPe, [this, &range] { CloseTabs(range); });
    routes.on(Command21Click, range.nextPe, [this, &range] { OpenPp(range); });
    routes.on(Option1Click, range.optionReenergization,
              [this, &range] { CalculateUp2(range, SwitchingCase::Reenergization); });
    routes.on(Option1Click, range.optionEnergization,
              [this, &range] { CalculateUp2(range, SwitchingCase::Energization); });
    routes.on(Text1Change, range.urpPp, [this, &range] { EnablePpNext(range); });
    routes.on(Command21Click, range.backPp, [this, &range] { BackToPe(range); });
    routes.on(Command21Click, range.nextPp, [this, &range] { AcceptSlowFront(range); });
  }
  frame::DeclareCaptionClicks(routes, app_, kCaptionClicks);
  DeclareExternalRoutes(routes);
}

frame::Kept<double>& SlowFrontRangeTabs::PuBase(const SlowFrontRange& range) {
  // Strip 0 selects Range I; any other strip selects Range II.
  return range.strip == 0 ? mPuBaseRange1 : mPuBaseRange2;
}

frame::Kept<double>& SlowFrontRangeTabs::Ue2Pu(const SlowFrontRange& range) {
  return range.strip == 0 ? mUe2PuRange1 : mUe2PuRange2;
}

void SlowFrontRangeTabs::ShowUe2Entry(const SlowFrontRange& range) {
  frame::SetVisible(app_, Ue2Row(range), true);
  frame::SetVisible(app_, PeResults(range), false);
  // The clearing hides the "OK" and disables "Next >>" through the boxes' checks.
  frame::Clear(app_, {Box(range.ue2), Box(range.uet), Box(range.urpPe)});
}

void SlowFrontRangeTabs::ValidateUe2(const SlowFrontRange& range) {
  platform::Control& box = app_.text1(range.ue2);
  // A text that cannot become a number is refused and emptied; the "OK" is visible only while the
  // box holds text.
  if (frame::HoldsNoNumberToBe(box)) {
    app_.InvalidValueGroup();
    box.setText("");
  }
  app_.control("Command21", range.ok).setVisible(IsFilled(box));
}

void SlowFrontRangeTabs::CalculateUet(const SlowFrontRange& range) {
  platform::Control& ue2Box = app_.text1(range.ue2);
  if (IsFilled(ue2Box)) frame::ReplaceDotWithComma(app_.module1, ue2Box);
  frame::SetVisible(app_, PeResults(range), true);
  // B is kept before the unit check, so it is held even when neither unit option is chosen.
  const double puBase = fits::PuBase(app_.Um());
  PuBase(range).Keep(puBase, {"txtUm"});
  const ControlRef kv{"Option1", range.optionKv}, pu{"Option1", range.optionPu};
  const bool enteredInKv = frame::Get(app_, kv).value();
  // With no unit chosen, x keeps whatever an earlier "OK" kept.
  if (!enteredInKv && !frame::Get(app_, pu).value()) return;  // no unit: nothing to calculate

  const std::optional<double> ue2 = NumberAsTyped(ue2Box);
  // Zero, negative or unreadable Ue2 is refused, and RefusePe forgets x so tab 1 cannot compute
  // from it.
  if (!ue2 || *ue2 <= 0) {
    app_.InvalidValueGroup();
    ue2Box.setText("");
    RefusePe(range);
    return;
  }
  // The third argument is true for pu. In kV, x = Ue2 / B; for example, Ue2 = 300 and B = 200 give
  // x = 1.5.
  const double x = fits::Ue2PerUnit(*ue2, !enteredInKv, puBase);
  // The list names every control x was derived from.
  Ue2Pu(range).Keep(x, {Box(range.ue2), kv, pu, "txtUm"});

  platform::Control& uetBox = app_.text1(range.uet);
  const double uet = fits::Uet(x, puBase);
  const std::optional<double> ups = NumberAsTyped(app_.text1(range.upsPe));
  // Urp is Uet as its box shows it, read back, unless Ups is lower.
  const std::optional<std::string> uetText = platform::NumberTextForBox(uet, uetBox.maxLength());
  // Uet is formatted for its box's length and read back, so Urp is derived from the value the
  // person sees. A failed format leaves no shown value, and Urp becomes 0.
  const std::optional<double> uetShown = uetText ? platform::TextToNumber(*uetText) : std::nullopt;
  const double urp = uetShown && ups ? fits::UrpPhaseToEarth(uet, *uetShown, *ups) : 0.0;
  // A non-positive Uet or Urp, or a false from WriteAll, is refused in the same way as a bad Ue2.
  if (uet <= 0 || urp <= 0 || !frame::WriteAll(app_, {{&uetBox, uet}, {&app_.text1(range.urpPe), urp}})) {
    app_.InvalidValueGroup();
    RefusePe(range);
  }
}

void SlowFrontRangeTabs::RefusePe(const SlowFrontRange& range) {
  frame::Clear(app_, {Box(range.uet), Box(range.urpPe)});
  frame::SetVisible(app_, PeResults(range), false);
  Ue2Pu(range).Forget();
}

void SlowFrontRangeTabs::EnablePeNext(const SlowFrontRange& range) {
  // Runs on each change of the Urp box, so the emptying done by RefusePe also disables "Next >>".
  app_.control("Command21", range.nextPe).setEnabled(IsFilled(app_.text1(range.urpPe)));
}

void SlowFrontRangeTabs::CloseTabs(const SlowFrontRange& range) {
  app_.control("SSTab1", range.strip).setVisible(false);
  page_.ShowPageButtons();
}

void SlowFrontRangeTabs::OpenPp(const SlowFrontRange& range) {
  platform::Control& urp = app_.text1(range.urpPe);
  if (IsFilled(urp)) frame::ReplaceDotWithComma(app_.module1, urp);
  // The page is opened before the silent evaluation below writes tab 1's boxes.
  frame::OpenPage(app_.control("SSTab1", range.strip), 1);
  // Selecting the option runs its click, which shows any refusal; Range II
  // then writes Urp as the number text of Upt's value.
  platform::Control& reenergization = app_.control("Option1", range.optionReenergization);
  reenergization.setValue(true);
  // Called with announce false, so no refusal is shown twice.
  EvaluatePp(range, SwitchingCase::Reenergization, range.external, false);
  // The option is cleared again and the frames are hidden, so the person still has to choose a
  // case to see results.
  reenergization.setValue(false);
  frame::SetVisible(app_, {range.resultFrame}, false);
  if (range.external) frame::SetVisible(app_, {kExternalFrame}, false);
}

void SlowFrontRangeTabs::CalculateUp2(const SlowFrontRange& range, SwitchingCase switchingCase) {
  frame::SetVisible(app_, {range.resultFrame}, true);
  if (range.external) {
    frame::SetVisible(app_, {kExternalFrame}, true);
    // Only the external range has an external frame to reset.
    ResetExternal();
  }
  // Here Urp keeps Upt's text, and a refusal is announced.
  EvaluatePp(range, switchingCase, false, true);
}

bool SlowFrontRangeTabs::EvaluatePp(const SlowFrontRange& range, SwitchingCase switchingCase, bool tidyUrp,
                                    bool announce) {
  platform::Control& up2Box = app_.text1(range.up2);
  platform::Control& uptBox = app_.text1(range.upt);
  platform::Control& urpBox = app_.text1(range.urpPp);
  const frame::Kept<double>& puBase = PuBase(range);
  const frame::Kept<double>& ue2Pu = Ue2Pu(range);
  const std::optional<double> ups = NumberAsTyped(app_.text1(range.upsPp));

  // Emptied first, so that results written again, even with the same texts,
  // count as calculated for the case now chosen.
  ClearPpResults(range);
  std::optional<std::string> up2Text, uptText, urpText;
  // All three texts stay empty unless B and x are both held and Ups is readable.
  if (puBase.Held() && ue2Pu.Held() && ups) {
    const double b = puBase.Read(), x = ue2Pu.Read();
    const double ratio = fits::RatioFit(x, switchingCase);
    const double upt = fits::Upt(x, ratio, b);
    up2Text = platform::NumberTextForBox(fits::Up2(x, ratio, b), up2Box.maxLength());
    // A non-positive Upt gives no text, which refuses the whole set.
    uptText = upt > 0 ? platform::NumberTextForBox(upt, uptBox.maxLength()) : std::nullopt;
    urpText = UrpPpText(uptText, *ups, urpBox.maxLength(), tidyUrp);
  }
  // Nothing is written on refusal, so the three boxes stay as ClearPpResults left them.
  if (!up2Text || !uptText || !urpText) {
    if (announce) app_.InvalidValueGroup();
    return false;
  }
  // The boxes are written only together, after all three texts exist.
  up2Box.setText(*up2Text);
  uptBox.setText(*uptText);
  urpBox.setText(*urpText);
  return true;
}

std::optional<std::string> SlowFrontRangeTabs::UrpPpText(const std::optional<std::string>& uptText, double ups,
                                                          int maxLength, bool tidy) {
  // Upt is read back from its shown text, so Urp compares what the box displays with Ups.
  const std::optional<double> shown = uptText ? platform::TextToNumber(*uptText) : std::nullopt;
  if (!shown) return std::nullopt;
  const double urp = fits::UrpPhaseToPhase(*shown, ups);
  if (fits::UptIsRepresentative(*shown, ups)) return tidy ? platform::NumberTextForBox(urp, maxLength) : uptText;
  // A non-positive Urp gives no text, which refuses the set.
  return urp > 0 ? platform::NumberTextForBox(urp, maxLength) : std::nullopt;
}

void SlowFrontRangeTabs::ClearPpResults(const SlowFrontRange& range) {
  frame::Clear(app_, {Box(range.up2), Box(range.upt), Box(range.urpPp)});
}

void SlowFrontRangeTabs::EnablePpNext(const SlowFrontRange& range) {
  bool filled = IsFilled(app_.text1(range.urpPp));
  // The external range needs both its internal and its external Urp before "Next >>" is enabled.
  if (range.external) filled = filled && IsFilled(app_.text1(UrpSfPpExtRange2));
  app_.control("Command21", range.nextPp).setEnabled(filled);
}

void SlowFrontRangeTabs::BackToPe(const SlowFrontRange& range) {
  frame::OpenPage(app_.control("SSTab1", range.strip), 0);
}

void SlowFrontRangeTabs::AcceptSlowFront(const SlowFrontRange& range) {
  // Without an external frame both slots are the same box: the loop checks it twice, and the
  // external summary receives the internal Urp.
  const int urpPpExt = range.external ? int{UrpSfPpExtRange2} : range.urpPp;
  // The flag starts at "0" and becomes "1" only when every checked box is filled.
  mSlowFrontAccepted = "0";
  bool complete = true;
  for (int slot : {range.urpPp, urpPpExt}) {
    platform::Control& box = app_.text1(slot);
    if (IsFilled(box)) frame::ReplaceDotWithComma(app_.module1, box);
    complete = complete && IsFilled(box);
  }
  if (complete) mSlowFrontAccepted = "1";
  if (mSlowFrontAccepted == "1") {
    // Urp phase to earth has one source, which feeds both the internal and the external summary.
    Publish(UrpSfPeInt, range.urpPe);
    Publish(UrpSfPeExt, range.urpPe);
    Publish(UrpSfPpInt, range.urpPp);
    Publish(UrpSfPpExt, urpPpExt);
  }
  // The flag is written whatever the outcome, and the strip closes either way.
  app_.text1(SfAcceptedFlag).setText(mSlowFrontAccepted);
  app_.control("SSTab1", range.strip).setVisible(false);
  page_.ShowCalculatedSummary();
}

void SlowFrontRangeTabs::Publish(int summary, int source) {
  const platform::Control& from = app_.text1(source);
  const std::optional<double> offered = NumberAsTyped(from);
  // An unreadable source leaves the summary untouched.
  if (!offered) return;
  platform::Control& box = app_.text1(summary);
  const std::optional<double> standing = NumberAsTyped(box);
  // The source's text is copied as it stands. A summary holding 450 takes an offered 480, but one
  // holding 480 keeps its own text against an equal offer.
  if (!IsFilled(box) || !standing || *offered > *standing) box.setText(from.text());
}

}  // namespace surge
