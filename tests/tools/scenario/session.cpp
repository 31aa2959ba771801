/*
 * A Session owns one program at a time, made of its driver and an optional audit, together with
 * the failure count. It also keeps cursors into the headless dialogs' message and input lists, so
 * each unchecked message and each unanswered input box is reported once. Start closes the previous
 * run and builds a fresh program. AfterStep settles the front, then gathers audit faults and new
 * unanswered boxes. EndRun reports what remains at the end.
 */
#include "scenario/session.hpp"

#include <charconv>
#include <ostream>

namespace scenario {

// A quote or backslash gets a backslash before it; for example, a"b becomes "a\"b".
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

Session::Session(std::ostream& out, Front& front) : out_(out), front_(front) {}

Session::~Session() { DropProgram(); }

void Session::DropProgram() {
  if (driver_ == nullptr) return;
  // The front lets go first. The audit, built from the driver's app, goes before the driver.
  front_.Detach(*driver_);
  audit_.reset();
  driver_.reset();
}

void Session::Fail(const Step& step, const std::string& what) {
  ++failures_;
  out_ << Where(*step.source, step.line) << ": " << what << "\n";
}

void Session::Start(const Step& step) {
  // This runs before lastStep_ changes, so leftovers of the old run are reported at that run's
  // last step.
  EndRun();
  lastStep_ = &step;
  DropProgram();  // the old program goes before the new one is built
  driver_ = std::make_unique<support::Driver>();
  if (front_.audited) audit_ = std::make_unique<audit::Audit>(driver_->app(), support::CopyProgram);
  front_.Attach(*driver_);
  checkedMessages = 0;
  checkedInputs = 0;
  reportedUnanswered_ = 0;
  driver_->program().Main();
}

void Session::FailUncheckedMessages(const Step& step) {
  const auto& messages = headless().dialogs.messages;
  // The cursor moves past each reported message, so a message fails only once.
  for (; checkedMessages < messages.size(); ++checkedMessages) {
    const auto& m = messages[checkedMessages];
    Fail(step, "message box not checked: " + Quoted(m.prompt) + " " + Quoted(m.title));
  }
}

void Session::EndRun() {
  if (!started()) return;
  FailUncheckedMessages(*lastStep_);
  if (const auto left = headless().dialogs.pendingAnswers(); left > 0)
    Fail(*lastStep_, std::to_string(left) + " queued answer(s) left over: no input box asked for them");
}

void Session::AfterStep(const Step& step) {
  lastStep_ = &step;
  if (!started()) return;
  front_.Settle();
  if (audit_ != nullptr)
    for (const std::string& fault : audit_->TakeFaults()) Fail(step, fault);
  const auto& d = headless().dialogs;
  for (; reportedUnanswered_ < d.unansweredInputs; ++reportedUnanswered_) {
    // The unanswered boxes are the latest ones shown.
    const std::size_t at = d.inputs.size() - static_cast<std::size_t>(d.unansweredInputs - reportedUnanswered_);
    const auto& box = d.inputs[at];
    Fail(step, "input box with no queued answer: " + Quoted(box.prompt) + " " + Quoted(box.title));
  }
}

platform::Window* Session::FindWindow(std::string_view name) const {
  return started() ? driver_->platform.window(name) : nullptr;
}

platform::Control* Session::FindControl(std::string_view name) const {
  if (!started()) return nullptr;
  // A name without a dot is looked up on frmVarno.
  std::string_view windowName = "frmVarno";
  if (const auto dot = name.find('.'); dot != std::string_view::npos) {
    windowName = name.substr(0, dot);
    name = name.substr(dot + 1);
  }
  platform::Window* w = FindWindow(windowName);
  if (w == nullptr) return nullptr;
  int index = platform::kNoIndex;
  if (const auto open = name.find('('); open != std::string_view::npos) {
    if (name.back() != ')') return nullptr;
    // Everything between the parentheses must parse as a number: "X()" and "X(2a)" give null,
    // while a name without parentheses keeps kNoIndex.
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
    name = name.substr(0, open);
  }
  return w->find(name, index);
}

}  // namespace scenario
