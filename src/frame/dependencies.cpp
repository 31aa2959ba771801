/*
 * Keeps computed results from outliving their inputs. Each declared row names a result box, the
 * sources it is computed from, the buttons that pass it on and the options under which it counts.
 * Platform notifications mark who wrote each result and which rows' sources changed. At
 * eventsSettled the rule records a source snapshot for each result the program wrote, empties a
 * recorded result once its sources differ and the person can reach it or has just moved past them,
 * lets that emptying cascade, and then holds each publishing button while a chosen row it passes
 * on has no number.
 */
#include "frame/dependencies.hpp"

#include <algorithm>

#include "frame/app.hpp"
#include "frame/page_rule.hpp"
#include "platform/numbers.hpp"
#include "platform/platform.hpp"

namespace frame {

namespace {

// What a source shows: a box its text, an option whether it is chosen.
std::string State(const platform::Control& c) {
  // Outdated compares only these strings, so an option counts as changed only when its chosen flag
  // flips, and other kinds count by their caption.
  switch (c.kind()) {
    case platform::Kind::TextBox: return c.text();
    case platform::Kind::OptionButton: return c.value() ? "1" : "0";
    default: return c.caption();
  }
}

}  // namespace

std::string DependencyRule::Source::State() const {
  if (kept != nullptr) return *kept;
  return control != nullptr ? frame::State(*control) : std::string();
}

DependencyRule::DependencyRule(App& app) : app_(app) { app_.platform.addWatcher(this); }

DependencyRule::~DependencyRule() { app_.platform.removeWatcher(this); }

// Rows are identified by their position in rows_. Bind sizes bound_ and publishersOf_ once, so
// every Declare must come before the first settle that binds. Unused places of a row's lists are
// not indexed.
void DependencyRule::Declare(std::span<const Dependency> rows) {
  for (const Dependency& d : rows) {
    const std::size_t row = rows_.size();
    rows_.push_back(d);
    byResult_[Key{d.result.name, d.result.index}].push_back(row);
    for (const ControlRef& s : d.from)
      if (Used(s)) bySource_[Key{s.name, s.index}].push_back(row);
    for (const ControlRef& p : d.publishers)
      if (Used(p)) byPublisher_[Key{p.name, p.index}].push_back(row);
    for (const ControlRef& o : d.when)
      if (Used(o)) byOption_[Key{o.name, o.index}].push_back(row);
  }
}

// Forgets everything tied to the window's controls, including bound pointers, so the next settle
// binds afresh; declared rows, their indexes and kept_ survive.
void DependencyRule::Reset() {
  bound_.clear();
  publishers_.clear();
  recorded_.clear();
  told_.clear();
  copiedSource_.clear();
  writers_.clear();
  written_.clear();
  changedRows_.clear();
  changedSources_.clear();
  changedKept_.clear();
  waiting_.clear();
  stepStrips_.clear();
  openBefore_.clear();
  publishersOf_.clear();
  touched_.clear();
  allTouched_ = true;
}

// A value the person entered makes them the writer of every row with this result, so the next
// settle drops its record and never withdraws it.
void DependencyRule::Entered(const platform::Control& box) {
  if (auto found = byResult_.find(Key{box.name(), box.index()}); found != byResult_.end())
    for (std::size_t row : found->second) written_[row] = Writer::Person;
}

// Stores the source's place counted over used sources only, matching Snapshot's order: with
// sources {A, empty, B}, a copy from B stores place 1.
void DependencyRule::CopiedFrom(ControlRef result, ControlRef source) {
  const auto found = byResult_.find(Key{result.name, result.index});
  if (found == byResult_.end()) return;
  // The place among the sources a row names, as Snapshot lists them.
  for (std::size_t row : found->second) {
    std::size_t place = 0;
    for (const ControlRef& from : rows_[row].from) {
      if (!Used(from)) continue;
      if (std::string_view(from.name) == source.name && from.index == source.index) told_[row] = place;
      ++place;
    }
  }
}

const ControlRef* DependencyRule::ToldSource(std::size_t row) const {
  const auto found = told_.find(row);
  if (found == told_.end()) return nullptr;
  std::size_t place = 0;
  for (const ControlRef& from : rows_[row].from)
    if (Used(from) && place++ == found->second) return &from;
  return nullptr;
}

void DependencyRule::Bind() {
  if (!bound_.empty()) return;
  const platform::Window& w = app_.main();
  bound_.reserve(rows_.size());
  for (const Dependency& d : rows_) {
    Bound& b = bound_.emplace_back();
    b.result = w.find(d.result.name, d.result.index);
    for (const ControlRef& s : d.from) {
      if (!Used(s)) continue;
      if (platform::IsKeptValue(s)) b.from.push_back({nullptr, &kept_.try_emplace(s.name).first->second});
      else b.from.push_back({w.find(s.name, s.index), nullptr});
    }
    for (const ControlRef& option : d.when)
      if (Used(option)) b.when.push_back(w.find(option.name, option.index));
  }
  // publishersOf_ lets a change touch only the buttons that pass its row on.
  publishersOf_.assign(rows_.size(), {});
  for (const auto& [button, rows] : byPublisher_) {
    platform::Control* c = w.find(button.first, button.second);
    if (c == nullptr) continue;
    for (std::size_t row : rows) publishersOf_[row].push_back(publishers_.size());
    publishers_.emplace_back(c, &rows);
  }
  touched_.assign(publishers_.size(), false);
  allTouched_ = true;
  for (const auto& c : w.controls())
    if (c->kind() == platform::Kind::TabStrip && IsStepStrip(*c)) stepStrips_.push_back(c.get());
  openBefore_ = OpenPages();
}

void DependencyRule::Touched(const Rows& rows, const platform::Control& c) {
  const auto found = rows.find(Key{c.name(), c.index()});
  if (found == rows.end() || publishersOf_.empty()) return;
  for (std::size_t row : found->second)
    for (std::size_t publisher : publishersOf_[row]) touched_[publisher] = true;
}

bool DependencyRule::Chosen(std::size_t row) const {
  if (bound_.empty()) return false;
  const Dependency& d = rows_[row];
  if (d.range != Range::Both && (d.range == Range::I) != app_.IsRange1()) return false;
  for (const platform::Control* option : bound_[row].when)
    if (option == nullptr || !option->value()) return false;
  return true;
}

bool DependencyRule::Reachable(std::size_t row) const {
  const platform::Control* result = bound_[row].result;
  return result != nullptr && OnEnabledPages(*result);
}

DependencyRule::Pages DependencyRule::OpenPages() const {
  Pages open;
  for (const platform::Control* strip : stepStrips_)
    for (int page = 0; page < strip->tabCount(); ++page)
      if (strip->tabEnabled(page)) open.emplace_back(strip, page);
  return open;
}

// Moving on means a page opened that was not open before while a formerly open page closed and the
// new one is Later than it; opening a page without closing one does not count.
bool DependencyRule::MovedOn(const Pages& before, const Pages& now) {
  for (const auto& reached : now) {
    if (std::find(before.begin(), before.end(), reached) != before.end()) continue;
    for (const auto& left : before)
      if (std::find(now.begin(), now.end(), left) == now.end() && Later(reached, left)) return true;
  }
  return false;
}

// For each source whose state differs from the record, the row is passed on when that source
// changed in this action, is a kept value changed in this action, or sat on a page that was open
// before and is no longer.
bool DependencyRule::PassedOn(std::size_t row, const std::vector<std::string>& recorded, const Pages& before) const {
  const auto wasOpen = [&before](const platform::Control& strip, int page) {
    return std::find(before.begin(), before.end(), std::pair<const platform::Control*, int>{&strip, page}) !=
           before.end();
  };
  const std::vector<Source>& from = bound_[row].from;
  for (std::size_t i = 0; i < from.size() && i < recorded.size(); ++i) {
    if (from[i].State() == recorded[i]) continue;
    // A kept value has no page: the action that keeps it passes it on.
    if (from[i].kept != nullptr && changedKept_.contains(from[i].kept)) return true;
    const platform::Control* c = from[i].control;
    if (c != nullptr && (changedSources_.contains(c) || (OnEnabledPages(*c, wasOpen) && !OnEnabledPages(*c))))
      return true;
  }
  return false;
}

std::vector<std::string> DependencyRule::Snapshot(std::size_t row) const {
  std::vector<std::string> states;
  for (const Source& s : bound_[row].from) states.push_back(s.State());
  return states;
}

// Who wrote a result last in this action: an empty result is nobody's; what
// the person typed stays theirs when the program tidies it (a dot made a comma).
void DependencyRule::Written(const platform::Control& c) {
  const auto found = byResult_.find(Key{c.name(), c.index()});
  if (found == byResult_.end()) return;
  for (std::size_t row : found->second) {
    // A row first seen in this action starts as Program. Empty text makes it nobody's, the
    // person's own edit makes it theirs, and a program write after an emptying makes it Program
    // again, while an existing Person stays Person.
    Writer& w = written_.try_emplace(row, Writer::Program).first->second;
    if (c.text().empty()) w = Writer::None;
    else if (&c == app_.platform.userEditing()) w = Writer::Person;
    else if (w == Writer::None) w = Writer::Program;
  }
}

bool DependencyRule::Outdated(std::size_t row, const std::vector<std::string>& recorded) const {
  const std::vector<std::string> now = Snapshot(row);
  // A choice whose procedure did not say what it copied hangs on every source.
  const auto copied = copiedSource_.find(row);
  // Example: a choice row with sources {P, Q} that copied from Q (place 1) is outdated only when
  // Q's state changes, not when only P's does.
  if (!rows_[row].choice || copied == copiedSource_.end()) return now != recorded;
  const std::size_t i = copied->second;
  return i < now.size() && i < recorded.size() && now[i] != recorded[i];
}

void DependencyRule::controlChanged(platform::Control& c, platform::Property p) {
  using platform::Property;
  // Only text, value and caption changes on the main window matter, and among captions only
  // lblRange's, which makes every publisher be reconsidered.
  if (p != Property::Text && p != Property::Value && p != Property::Caption) return;
  if (c.window().name() != app_.mainWindowDefinition().name) return;
  if (p == Property::Caption) {
    // The range decides which rows count.
    if (c.name() == "lblRange") allTouched_ = true;
    return;
  }
  // A text change reassigns a result's writer and touches its publishers; a value change touches
  // the publishers of rows that this option chooses.
  if (p == Property::Text) {
    Written(c);
    Touched(byResult_, c);
  } else {
    Touched(byOption_, c);
  }
  if (const auto found = bySource_.find(Key{c.name(), c.index()}); found != bySource_.end()) {
    changedRows_.insert(found->second.begin(), found->second.end());
    changedSources_.insert(&c);
  }
}

void DependencyRule::valueKept(std::string_view name, const std::string& text) {
  std::string& held = kept_.try_emplace(std::string(name)).first->second;
  if (held == text) return;
  held = text;
  if (const auto found = bySource_.find(Key{name, platform::kKeptValue}); found != bySource_.end()) {
    changedRows_.insert(found->second.begin(), found->second.end());
    changedKept_.insert(&held);
  }
}

void DependencyRule::textRewritten(platform::Control& c) {
  if (c.window().name() != app_.mainWindowDefinition().name) return;
  // Only a value the program computed is computed again; the person's own
  // value, rewritten as it stands (read through the comma rule), stays theirs.
  const auto found = byResult_.find(Key{c.name(), c.index()});
  if (found == byResult_.end()) return;
  bool computed = false;
  for (std::size_t row : found->second) computed = computed || recorded_.contains(row);
  if (computed)
    for (std::size_t row : found->second) written_.try_emplace(row, Writer::Program);
}

void DependencyRule::Withdraw(std::size_t row) {
  recorded_.erase(row);
  // Its buttons are held disabled now that it is empty, until it is there again.
  if (bound_[row].result != nullptr) bound_[row].result->setText("");
}

bool DependencyRule::Passable(std::size_t row) const {
  if (bound_.empty() || bound_[row].result == nullptr) return false;
  const std::string& text = bound_[row].result->text();
  const char* word = rows_[row].word;
  return platform::TextToNumber(text).has_value() || (word != nullptr && text == word);
}

// Unless allTouched_ is set, only buttons touched since the last settle are reconsidered; each of
// those is held while any chosen row it publishes is not passable, and released otherwise.
void DependencyRule::HoldPublishers() {
  for (std::size_t i = 0; i < publishers_.size(); ++i) {
    if (!allTouched_ && !touched_[i]) continue;
    touched_[i] = false;
    const auto& [button, rows] = publishers_[i];
    bool missing = false;
    for (std::size_t row : *rows) missing = missing || (Chosen(row) && !Passable(row));
    button->setHeld(missing);
  }
  allTouched_ = false;
}

void DependencyRule::eventsSettled() {
  // With the main window gone, everything bound is dropped, and the next settle that finds the
  // window binds again.
  if (app_.platform.window(app_.mainWindowDefinition().name) == nullptr) return Reset();
  Bind();
  const Pages open = OpenPages();
  const bool movedOn = MovedOn(openBefore_, open);
  // Emptying a result changes a source of what was computed from it: the
  // rounds go on until nothing changes any more.
  do {
    // Each round takes the writes and changes gathered so far. Withdrawals in this round add new
    // ones through controlChanged, which the next round handles.
    const auto written = std::exchange(written_, {});
    const auto changed = std::exchange(changedRows_, {});
    for (const auto& [row, how] : written) {
      if (how == Writer::None) writers_.erase(row);
      else writers_[row] = how;
      copiedSource_.erase(row);
      // Only a program write under a chosen row is recorded, together with its told copy source; a
      // person's write or an emptying drops the record.
      if (how == Writer::Program && Chosen(row)) {
        recorded_[row] = Snapshot(row);
        if (const auto told = told_.find(row); told != told_.end()) copiedSource_[row] = told->second;
      } else {
        recorded_.erase(row);
      }
    }
    for (std::size_t row : changed)
      if (recorded_.contains(row)) waiting_.insert(row);
    // What stands again as it was computed waits no longer; what the person
    // can reach goes now, and what was computed from a value the way on of
    // its page has just passed on; the rest waits.
    for (auto row = waiting_.begin(); row != waiting_.end();) {
      const auto r = recorded_.find(*row);
      const bool outdated = r != recorded_.end() && Outdated(*row, r->second);
      // An outdated row the person cannot reach keeps waiting unless they have just moved past a
      // page holding a changed source. A row whose sources stand again as recorded leaves the wait
      // without being withdrawn.
      if (outdated && !Reachable(*row) && !(movedOn && PassedOn(*row, r->second, openBefore_))) {
        ++row;
        continue;
      }
      if (outdated) Withdraw(*row);
      row = waiting_.erase(row);
    }
  } while (!written_.empty() || !changedRows_.empty());
  openBefore_ = open;
  changedSources_.clear();
  changedKept_.clear();
  // These per-action marks are cleared only after all rounds, so PassedOn sees every source
  // changed in this action.
  told_.clear();
  HoldPublishers();
}

// Reports program-written, chosen, non-empty results that have no record, or whose record is
// outdated while reachable; outdated but unreachable rows are still waiting and are not reported.
std::vector<std::string> DependencyRule::Stale() const {
  std::vector<std::string> stale;
  for (const auto& [row, writer] : writers_) {
    const Dependency& d = rows_[row];
    if (writer != Writer::Program || !Chosen(row) || bound_[row].result->text().empty()) continue;
    const auto r = recorded_.find(row);
    if (r == recorded_.end()) stale.push_back(NameOf(d.result) + " shows a value that was withdrawn or never recorded");
    else if (Outdated(row, r->second) && Reachable(row))
      stale.push_back(NameOf(d.result) + " outlived a change of its sources");
  }
  return stale;
}

std::vector<std::string> DependencyRule::PassedOnEmpty() const {
  std::vector<std::string> found;
  for (const auto& [button, rows] : publishers_)
    if (button->enabled())
      for (std::size_t row : *rows)
        if (Chosen(row) && !Passable(row))
          found.push_back(button->displayName() + " is enabled while " + NameOf(rows_[row].result) + " holds no number");
  return found;
}

std::vector<std::string> DependencyRule::Faults() const {
  std::vector<std::string> faults;
  const platform::Window& w = app_.main();
  std::map<std::string, int> results;
  for (const Dependency& d : rows_) {
    // The duplicate key joins the result with its first two when places, so the same box under
    // different options is not a duplicate.
    if (++results[NameOf(d.result) + " " + NameOf(d.when[0]) + " " + NameOf(d.when[1])] == 2)
      faults.push_back(NameOf(d.result) + " is declared twice");
    for (const ControlRef& r : d.from)
      if (Used(r) && r.name == std::string(d.result.name) && r.index == d.result.index)
        faults.push_back(NameOf(d.result) + " is computed from itself");
    std::vector<ControlRef> named{d.result};
    named.insert(named.end(), d.from.begin(), d.from.end());
    named.insert(named.end(), d.publishers.begin(), d.publishers.end());
    named.insert(named.end(), d.when.begin(), d.when.end());
    for (const ControlRef& r : named)
      if (Used(r) && !platform::IsKeptValue(r) && w.find(r.name, r.index) == nullptr)
        faults.push_back(NameOf(d.result) + " names " + NameOf(r) + ", which does not exist");
  }
  return faults;
}

}  // namespace frame
