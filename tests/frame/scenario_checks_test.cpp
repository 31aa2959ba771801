// Every check of a scenario, and every step written wrong, fails the file with
// a line that says what was seen: a check that could not fail would let every
// scenario pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "scenario/run.hpp"
#include "scenario/session.hpp"

namespace {

namespace fs = std::filesystem;

// The failure lines of a run of STEPS through FRONT, each "line: what".
std::string Failures(const std::string& steps, const scenario::AfterStep& after = {},
                     scenario::Front&& front = scenario::Front()) {
  // The script always goes to the same file under the test temp directory, so each call overwrites
  // the steps of the one before.
  const std::string file = (fs::path(::testing::TempDir()) / "checks.scn").string();
  // The temporary stream is flushed and closed at the end of this statement, before the run reads
  // the file.
  std::ofstream(file) << steps;
  const scenario::Outcome run = scenario::RunFileLines(file, file, front, after);
  // Every script given here is written to fail, so a run that passes fails the test even before
  // its lines are compared.
  EXPECT_FALSE(run.passed);
  // The tests compare this text whole, each line a colon, the script's line number and what was
  // seen, so an extra, missing or reordered line fails them.
  return run.lines;
}

TEST(ScenarioChecks, EachCheckThatDoesNotHoldSaysWhatItSaw) {
  EXPECT_EQ(Failures("start\n"
                     "click Form1.Command1\n"
                     "expect Nowhere caption x\n"
                     "expect cmdOKUm caption Cancel\n"
                     "expect txtUm tab 0\n"
                     "expect tabGeneral pagecaption 9 x\n"
                     "expect-window Form1 shown\n"
                     "expect-window-caption Table x\n"
                     "expect-window-caption frmVarno x\n"
                     "expect-message x y\n"
                     "click cmdOKUm\n"
                     "expect-message x y\n"
                     "expect-input x y\n"
                     "expect-printed 1\n"
                     "expect-pointer hourglass\n"
                     "expect-exited yes\n"
                     "tab txtUm 0\n"
                     "tab tabGeneral 9\n"
                     "tab tabGeneral 1\n"
                     "close Table\n"
                     "type txtUm 420\n"
                     "click cmdOKUm\n"
                     "click cmdEnterTOV\n"
                     "answer 5\n"),
            ":3: no control Nowhere\n"
            ":4: cmdOKUm caption is \"OK\", expected \"Cancel\"\n"
            ":5: txtUm is not a tab strip\n"
            ":6: tabGeneral has no page 9\n"
            ":7: window Form1 is unloaded, expected shown\n"
            ":8: window Table is not loaded\n"
            ":9: window frmVarno caption is \"Insulation Co-ordination\", expected \"x\"\n"
            ":10: no message box waiting to be checked\n"
            ":12: message box showed \"Enter a valid value...\" \"Invalid Um                      \", "
            "expected \"x\" \"y\"\n"
            ":13: no input box waiting to be checked\n"
            ":14: 0 page(s) printed, expected 1\n"
            ":15: the pointer is default, expected hourglass\n"
            ":16: the process has not exited\n"
            ":17: txtUm is not a tab strip\n"
            ":18: tabGeneral has no page 9\n"
            ":19: cannot click page 1 of tabGeneral: it is not enabled\n"
            ":20: cannot close Table: it is not loaded\n"
            ":23: input box with no queued answer: \"Enter TOV Urp(p-e) value\" \"Enter Data\"\n"
            ":23: input box with no queued answer: \"Enter TOV Urp(p-p) value\" \"Enter Data\"\n"
            ":24: 1 queued answer(s) left over: no input box asked for them\n");
}

TEST(ScenarioChecks, AStepWrittenWrongFailsItsLine) {
  EXPECT_EQ(Failures("click Form1.Command1\n"
                     "start now\n"
                     "start\n"
                     "click Form1.Command1\n"
                     "jump\n"
                     "click\n"
                     "type txtUm \"42\n"
                     "expect txtUm\n"
                     "expect tabGeneral pagecaption 0\n"
                     "expect txtUm colour red\n"
                     "expect txtUm shown maybe\n"
                     "expect txtUm width wide\n"
                     "expect-window Form1 open\n"
                     "expect-pointer busy\n"
                     "printer maybe\n"
                     "type cmdOKUm 4\n"),
            ":1: no program: the scenario must begin with start\n"
            ":2: start takes nothing\n"
            ":5: unknown step \"jump\"\n"
            ":6: click takes 1 word(s)\n"
            ":7: a quote is not closed\n"
            ":8: expect needs a control, a property and a value\n"
            ":9: expect pagecaption takes 2 value(s)\n"
            ":10: unknown property \"colour\"\n"
            ":11: expected yes or no, not \"maybe\"\n"
            ":12: \"wide\" is not a whole number\n"
            ":13: a window is loaded, shown, hidden or unloaded, not \"open\"\n"
            ":14: the pointer is default or hourglass, not \"busy\"\n"
            ":15: printer takes ok or fail, not \"maybe\"\n"
            ":16: cannot type into cmdOKUm: it is no text box\n");
}

// Faults planted after a step: what the audit found, a page printed upright,
// the program failing inside a step, a window hidden but left loaded.
TEST(ScenarioChecks, WhatTheAuditOrThePrinterFoundAndAProgramThatFailedFailTheStep) {
  // A Focus that throws shows that an exception inside a step fails only that step's line (":4")
  // and does not end the run.
  struct FailingFront : scenario::Front {
    std::string Focus(platform::Control&) override { throw std::logic_error("a planted fault"); }
  };
  const auto plant = [](scenario::Session& s, const scenario::Step& step) {
    if (step.line != 2) return;
    platform::Window& w = *s.FindWindow("frmVarno");
    w.on("lblRange", platform::EventType::Click, [&w](platform::Event&) { w.get("txtUm").setText("7"); });
    s.platform().click(w.get("lblRange"));
    s.headless().printer.printedPages.push_back(platform::Orientation::Portrait);
    s.platform().hide(w);
  };
  EXPECT_EQ(Failures("start\nclick Form1.Command1\nexpect-printed 1\nfocus txtUm\nclose frmVarno\n", plant,
                     FailingFront()),
            ":3: 1 page(s) printed in portrait\n"
            ":3: lblRange_Click wrote txtUm, which no row declares\n"
            ":4: the program failed: a planted fault\n"
            ":5: cannot close frmVarno: it is not shown\n");
}

}  // namespace
