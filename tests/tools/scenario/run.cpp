/*
 * Runs a parsed script on a Session one step at a time. The first word of each step selects either
 * start or an entry from the action and check tables. The word count and the rule that start comes
 * first are checked before the step runs, and any exception becomes a failure line. Failures
 * tallies the failures of the run and, for RunRoad, subtracts those raised by page-flag checks.
 */
#include "scenario/run.hpp"

#include <exception>
#include <sstream>
#include <string>

#include "scenario/steps.hpp"

namespace scenario {

// On failure the step is already reported and null is returned, so the caller must stop.
platform::Control* ControlOrFail(Session& s, const Step& step, const std::string& name) {
  platform::Control* c = s.FindControl(name);
  if (c == nullptr) s.Fail(step, "no control " + name);
  return c;
}

// Accepts an optional leading minus and then digits only, so "", "-", "+5" and " 5" all fail. Once
// the value passes 1,000,000, the next digit fails it, which keeps the value well inside int;
// "-42" gives 42 negated.
std::optional<int> IntegerOrFail(Session& s, const Step& step, const std::string& word) {
  int value = 0;
  bool digits = !word.empty();
  std::size_t i = digits && word[0] == '-' ? 1 : 0;
  if (i == word.size()) digits = false;
  for (; digits && i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9' || value > 1'000'000) digits = false;
    else value = value * 10 + (word[i] - '0');
  }
  if (!digits) {
    s.Fail(step, Quoted(word) + " is not a whole number");
    return std::nullopt;
  }
  return word[0] == '-' ? -value : value;  // digits: word is not empty
}

std::optional<bool> YesNoOrFail(Session& s, const Step& step, const std::string& word) {
  if (word == "yes") return true;
  if (word == "no") return false;
  s.Fail(step, "expected yes or no, not " + Quoted(word));
  return std::nullopt;
}

namespace {

void RunStep(Session& s, const Step& step) {
  const std::string& verb = step.words[0];
  if (verb == "start") {
    if (step.words.size() != 1) return s.Fail(step, "start takes nothing");
    s.Start(step);
    return;
  }
  const StepKind* kind = nullptr;
  if (auto a = Actions().find(verb); a != Actions().end()) kind = &a->second;
  // A verb found in both tables runs as a check, because this assignment comes last.
  if (auto c = Checks().find(verb); c != Checks().end()) kind = &c->second;
  if (kind == nullptr) return s.Fail(step, "unknown step " + Quoted(verb));
  // The count excludes the verb itself: a kind taking 2 words needs 3 words in the step. kAnyWords
  // skips the count.
  if (kind->words != kAnyWords && step.words.size() != kind->words + 1)
    return s.Fail(step, verb + " takes " + std::to_string(kind->words) + " word(s)");
  // The word count is checked before the start rule, so a malformed step is reported as such even
  // before start.
  if (!s.started()) return s.Fail(step, "no program: the scenario must begin with start");
  kind->run(s, step);
}

// "expect <strip> pages <flags>".
bool ChecksPageFlags(const Step& step) {
  // The words are the verb, the strip, "pages" and the flags.
  return step.words.size() == 4 && step.words[0] == "expect" && step.words[2] == "pages";
}

// Runs every step and gives the number of failures, less those of the page
// flags' checks unless they count.
int Failures(const Script& script, std::ostream& out, Front& front, const AfterStep& after, bool pageFlagsCount) {
  Session s(out, front);
  int leftOut = 0;
  for (const Step& step : script.steps) {
    // A step that failed to parse is reported and skipped, including AfterStep and the caller's
    // hook.
    if (!step.error.empty()) {
      s.Fail(step, step.error);
      continue;
    }
    const int before = s.failures();
    try {
      RunStep(s, step);
    } catch (const FrontFailure& e) {
      s.Fail(step, e.what());
    } catch (const std::exception& e) {
      s.Fail(step, std::string("the program failed: ") + e.what());
    }
    // Only failures raised by RunStep are left out, because the count is taken before AfterStep
    // adds its own.
    if (!pageFlagsCount && ChecksPageFlags(step)) leftOut += s.failures() - before;
    s.AfterStep(step);
    if (after && s.started()) after(s, step);
  }
  // Reports the messages left unchecked and the answers left queued once the last step is done.
  s.EndRun();
  return s.failures() - leftOut;
}

}  // namespace

bool Run(const Script& script, std::ostream& out, const AfterStep& after) {
  Front model;
  return Run(script, out, model, after);
}

bool Run(const Script& script, std::ostream& out, Front& front, const AfterStep& after) {
  return Failures(script, out, front, after, true) == 0;
}

Outcome RunFileLines(const std::string& file, const std::string& cut, Front& front, const AfterStep& after) {
  std::ostringstream out;
  Outcome outcome;
  outcome.passed = RunFile(file, out, front, after);
  outcome.lines = out.str();
  // Searching again from the same position also removes a cut that forms anew where two pieces
  // meet after an erase. An empty cut leaves the lines untouched.
  for (auto at = outcome.lines.find(cut); !cut.empty() && at != std::string::npos; at = outcome.lines.find(cut, at))
    outcome.lines.erase(at, cut.size());
  return outcome;
}

bool RunRoad(const std::string& file, std::ostream& out, Front& front, const AfterStep& after) {
  // false: failures of page-flag checks are still written to out but do not fail the road.
  return Failures(Load(file), out, front, after, false) == 0;
}

bool RunRoad(const std::string& file, std::ostream& out, const AfterStep& after) {
  Front model;
  return RunRoad(file, out, model, after);
}

}  // namespace scenario
