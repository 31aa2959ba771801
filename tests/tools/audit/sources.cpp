// What the audit tries on a copy of the program of the values a procedure
// read: whether a result it wrote, a box or a kept value, depends on one that
// the result's own row (a kept value's list of sources) does not name.
//
// The search (SourceSearch::Run), step by step:
// 1. the reads: every box, option and kept value the procedure read, with
//    the value it held;
// 2. the results: the boxes it left holding text under a row chosen now that
//    does not stand, and the values it kept;
// 3. for each result, the reads its row names (itself, or through a box it
//    names) and those it does not: every read, wherever it came in the
//    procedure, for one read late in it may decide whether a result is
//    written again;
// 4. the verdicts known already, for the same procedure reading the same
//    values; the rest stay open;
// 5. a set of open reads, answered together on one copy: as many as one
//    trial can tell of, none that a result judged by it names, for a result
//    that comes out as it did stands for all of them at once;
// 6. a result that changes under the set is tried read by read, to find the
//    read that decides it;
// 7. what no set could tell of, each read alone.
//
// Each read is answered beyond every number the procedure read and below
// them all: four times the largest and a quarter of the smallest. A value
// that decides which input wins or whether a bound is met must be able to
// cross every other value the procedure compares it with, and those are the
// numbers it read and what it makes of them before comparing: the widest
// factor the procedures apply is 2 (the phase-to-phase Urp is the lower of
// Upt and 2·Ups; the entries are compared with Um through √3), so four times
// the largest lies beyond twice every number read, and a quarter of the
// smallest below half of each. Four stays small enough that what is
// computed from it still fits its box, where a step would refuse it as a
// value it cannot show. Where both are refused, twice and half are tried.
//
// A result counts as changed when the copy leaves it with another text, or
// without one (not written, or emptied), unless the procedure refused the
// answers with a message of its own: a step that refused says nothing of
// what it would have done.

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "audit/audit.hpp"
#include "audit/kit.hpp"
#include "audit/names.hpp"
#include "frame/app.hpp"
#include "platform/numbers.hpp"

namespace audit {

using platform::Control;
using platform::EventType;

namespace {

// On a copy: the procedure-th procedure of the action answers its reads of
// some boxes, options or kept values otherwise, each from its first read in
// that procedure until it ends or the box is written; what it leaves in the
// result boxes and the values it keeps are taken as they stand at its end.
class ReadTrial final : public platform::Tracer {
 public:
  struct Target {
    const Control* control;  // on the copy; nullptr for a kept value
    std::string kept;
    std::string text;
    bool value;
    bool answering = false;
  };
  ReadTrial(std::size_t procedure, std::vector<Target> targets, std::vector<const Control*> results,
            const platform::Platform& platform)
      : procedure_(procedure), targets_(std::move(targets)), results_(std::move(results)), platform_(platform) {}

  void procedureBegan(Control&, EventType) override {
    if (begun_ == procedure_) messages_ = platform_.messagesShown();
    open_.push_back(begun_++);
  }
  void procedureEnded() override {
    if (open_.empty()) return;
    if (open_.back() == procedure_ && !ended_) {
      ended_ = true;
      messages_ = platform_.messagesShown() - messages_;
      for (const Control* box : results_) texts_.push_back(box != nullptr ? box->text() : std::string());
    }
    open_.pop_back();
  }
  const std::string* textRead(const Control& box) override {
    const Target* t = Answering(&box, {});
    return t != nullptr ? &t->text : nullptr;
  }
  std::optional<bool> valueRead(const Control& option) override {
    if (const Target* t = Answering(&option, {})) return t->value;
    return std::nullopt;
  }
  const std::string* keptRead(std::string_view name, const std::string&) override {
    const Target* t = Answering(nullptr, name);
    return t != nullptr ? &t->text : nullptr;
  }
  void textWritten(const Control& box) override {
    for (Target& t : targets_)
      if (t.control == &box) t.answering = false;
  }
  void keptWritten(std::string_view name, const std::string& text, std::span<const platform::ControlName>,
                   const char*) override {
    if (InProcedure()) kept_[std::string(name)] = text;
  }

  // Whether the procedure ran to its end, and how many messages it showed.
  bool Ended() const { return ended_; }
  std::size_t Messages() const { return messages_; }
  // What each result box held at its end.
  const std::vector<std::string>& Texts() const { return texts_; }
  // The text it kept a value with; "" where it kept none.
  std::string Kept(const std::string& name) const {
    const auto found = kept_.find(name);
    return found == kept_.end() ? std::string() : found->second;
  }

 private:
  bool InProcedure() const { return !ended_ && !open_.empty() && open_.back() == procedure_; }
  const Target* Answering(const Control* c, std::string_view kept) {
    if (ended_) return nullptr;
    for (Target& t : targets_) {
      if (t.control != nullptr ? c != t.control : c != nullptr || kept != t.kept) continue;
      if (InProcedure()) t.answering = true;
      return t.answering ? &t : nullptr;
    }
    return nullptr;
  }

  std::size_t procedure_;
  std::vector<Target> targets_;
  std::vector<const Control*> results_;
  const platform::Platform& platform_;
  std::size_t begun_ = 0;
  std::vector<std::size_t> open_;
  bool ended_ = false;
  std::size_t messages_ = 0;
  std::vector<std::string> texts_;
  std::map<std::string, std::string> kept_;
};

// The answers a set of reads is tried with, in turn.
enum class Kind { Beyond, Below, Twice, Half };
constexpr Kind kKinds[] = {Kind::Beyond, Kind::Below, Kind::Twice, Kind::Half};

using Pair = std::pair<std::size_t, std::size_t>;  // (result, read)

}  // namespace

std::string Audit::ValueRead::name() const { return control != nullptr ? control->displayName() : kept; }
bool Audit::ValueRead::option() const { return control != nullptr && control->kind() == platform::Kind::OptionButton; }
std::string Audit::Result::name() const { return box != nullptr ? box->displayName() : kept; }

std::vector<std::optional<std::string>> Audit::TryAnswers(const Frame& f, std::span<const Answer> answers,
                                                          std::span<const Result> results) {
  std::vector<std::optional<std::string>> left(results.size());
  std::unique_ptr<ProgramCopy> copy = CopyBeforeAction();
  platform::Platform& p = copy->Program().platform;
  const platform::Window* main = p.window(main_->name());
  if (main == nullptr) return left;
  std::vector<ReadTrial::Target> targets;
  for (const Answer& a : answers) {
    const Control* there = nullptr;
    if (a.read->control != nullptr) {
      there = main->find(a.read->control->name(), a.read->control->index());
      if (there == nullptr) return left;
    }
    targets.push_back({there, a.read->kept, a.text, a.value});
  }
  std::vector<const Control*> boxes;
  for (const Result& r : results) boxes.push_back(r.box != nullptr ? main->find(r.box->name(), r.box->index()) : nullptr);
  ReadTrial trial(f.ordinal, std::move(targets), std::move(boxes), p);
  p.setTracer(&trial);
  DoAgain(*copy, log_[action_ - 1]);
  p.setTracer(nullptr);
  if (!trial.Ended() || trial.Messages() > platform_.messagesShown() - f.messagesBefore) return left;
  for (std::size_t i = 0; i < results.size(); ++i)
    left[i] = results[i].box != nullptr ? trial.Texts()[i] : trial.Kept(results[i].kept);
  return left;
}

class Audit::SourceSearch {
 public:
  SourceSearch(Audit& audit, const Frame& f) : audit_(audit), f_(f) {}

  void Run() {
    CollectReads();
    CollectResults();
    if (results_.empty()) return;
    SortReads();
    if (!OpenUnknownPairs()) return;
    FindBounds();
    while (!open_.empty()) TrySet(NextSet(), open_);
    TryReadsAlone();
  }

 private:
  struct Judged {
    Result result;
    std::string file;                        // where its row or list is declared
    std::vector<ControlName> sources;        // what its row or list names
    std::vector<std::size_t> named, unnamed;  // the reads, sorted
  };

  // 1. Every box, option and kept value the procedure read.
  void CollectReads() {
    for (const auto& [c, text] : f_.controlsRead) reads_.push_back({c, {}, text});
    for (const auto& [name, text] : f_.keptRead) reads_.push_back({nullptr, name, text});
  }

  // 2. The boxes it left holding text under a row chosen now that does not
  // stand, and the values it kept.
  void CollectResults() {
    const frame::DependencyRule& rule = audit_.app_.dependencies;
    std::set<const Control*> seen;
    for (const Control* box : f_.written) {
      if (box->text().empty() || !seen.insert(box).second) continue;
      Judged j{{box, {}, box->text()}, {}, {}, {}, {}};
      bool recorded = false;
      for (std::size_t row : audit_.RowsOf(*box)) {
        if (rule.rows()[row].standing || !rule.Chosen(row)) continue;
        recorded = true;
        j.file = FileOf(rule.rows()[row]);
      }
      if (!recorded) continue;
      audit_.AddChosenSources(*box, j.sources);
      results_.push_back(std::move(j));
    }
    for (const auto& [name, kept] : f_.keptWrites)
      if (!kept.text.empty()) results_.push_back({{nullptr, name, kept.text}, kept.file, kept.from, {}, {}});
  }

  // 3. The reads each result's row names, and those it does not.
  void SortReads() {
    for (Judged& j : results_)
      for (std::size_t r = 0; r < reads_.size(); ++r) {
        // Its own result, read back, names itself.
        const bool named = reads_[r].control == j.result.box || audit_.SourcesName(j.sources, reads_[r]);
        (named ? j.named : j.unnamed).push_back(r);
      }
  }

  // 4. The verdicts known for the same procedure reading the same values; the
  // rest stay open. False when nothing is left to try.
  bool OpenUnknownPairs() {
    state_ = Procedure(*f_.control, f_.type) + (audit_.app_.IsRange1() ? " I" : " II");
    for (const ValueRead& r : reads_) state_ += " " + r.name() + "=" + r.text;
    for (std::size_t j = 0; j < results_.size(); ++j)
      for (std::size_t r : results_[j].unnamed) {
        const auto known = Tried().find(Key(r, j));
        if (known == Tried().end()) open_.emplace(j, r);
        else if (!known->second.empty()) Fault(j, r);
      }
    return !open_.empty();
  }

  std::string Key(std::size_t read, std::size_t result) const {
    return state_ + " | " + reads_[read].name() + " > " + results_[result].result.name();
  }

  void Fault(std::size_t result, std::size_t read) {
    const Judged& j = results_[result];
    const std::string who = Procedure(*f_.control, f_.type);
    const std::string what = j.result.name() + " from " + reads_[read].name();
    if (j.result.box != nullptr)
      audit_.Fault(who + " wrote " + what + ", which the row of " + j.result.name() + " does not name (in " + j.file +
                   ")");
    else
      audit_.Fault(who + " kept " + what + ", which the list of sources it is kept with does not name (in " +
                   j.file + ")");
  }

  // The numbers read, for the answers beyond and below them all.
  void FindBounds() {
    for (const ValueRead& r : reads_) {
      if (r.option()) continue;
      const std::optional<double> v = platform::TextToNumber(r.text);
      if (!v || *v == 0) continue;
      high_ = std::max(high_, std::fabs(*v));
      low_ = low_ == 0 ? std::fabs(*v) : std::min(low_, std::fabs(*v));
    }
  }

  Answer AnswerTo(const ValueRead& r, Kind kind) const {
    if (r.option()) return {&r, "", r.text != "1"};
    const std::optional<double> v = platform::TextToNumber(r.text);
    const bool number = v && *v != 0;
    switch (kind) {
      case Kind::Beyond: return {&r, high_ > 0 ? platform::NumberToText(high_ * 4) : "1", false};
      case Kind::Below: return {&r, high_ > 0 ? platform::NumberToText(low_ / 4) : "-1", false};
      case Kind::Twice: return {&r, number ? platform::NumberToText(*v * 2) : "1", false};
      case Kind::Half: return {&r, number ? platform::NumberToText(*v / 2) : "-1", false};
    }
    return {&r, r.text, false};
  }

  std::vector<std::size_t> OpenReads(std::size_t j) const {
    std::vector<std::size_t> r;
    for (auto it = open_.lower_bound({j, 0}); it != open_.end() && it->first == j; ++it) r.push_back(it->second);
    return r;
  }

  // 5. The open reads of the result with the most of them, narrowed and
  // widened by the other results as long as the set, left free of every
  // read they name, tries more pairs at once.
  std::vector<std::size_t> NextSet() const {
    std::vector<std::size_t> order;
    for (std::size_t j = 0; j < results_.size(); ++j)
      if (!OpenReads(j).empty()) order.push_back(j);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return OpenReads(a).size() > OpenReads(b).size(); });
    std::vector<std::size_t> set = OpenReads(order.front()), members{order.front()};
    std::set<std::size_t> forbidden(results_[order.front()].named.begin(), results_[order.front()].named.end());
    const auto covered = [&](const std::vector<std::size_t>& s, const std::vector<std::size_t>& m) {
      std::size_t n = 0;
      for (std::size_t j : m)
        for (std::size_t r : s) n += open_.contains({j, r}) ? 1 : 0;
      return n;
    };
    std::size_t best = covered(set, members);
    for (std::size_t i = 1; i < order.size(); ++i) {
      const Judged& y = results_[order[i]];
      std::vector<std::size_t> wider;
      for (std::size_t r : set)
        if (std::find(y.named.begin(), y.named.end(), r) == y.named.end()) wider.push_back(r);
      for (std::size_t r : OpenReads(order[i]))
        if (!forbidden.contains(r) && std::find(wider.begin(), wider.end(), r) == wider.end()) wider.push_back(r);
      std::vector<std::size_t> more = members;
      more.push_back(order[i]);
      if (const std::size_t n = covered(wider, more); n > best) {
        best = n;
        set = std::move(wider);
        members = std::move(more);
        forbidden.insert(y.named.begin(), y.named.end());
      }
    }
    std::sort(set.begin(), set.end());
    return set;
  }

  // Answers one set of reads on the results that name none of them, with
  // each kind of answer until two have told for every such result (one for
  // options, which have one other value). The pairs of a result that no
  // answer told of go from `open_` into `untold_`.
  void TrySet(const std::vector<std::size_t>& set, std::set<Pair>& pairs) {
    const auto inSet = [&](std::size_t r) { return std::find(set.begin(), set.end(), r) != set.end(); };
    std::vector<std::size_t> testable;
    std::vector<Result> tried;
    for (std::size_t j = 0; j < results_.size(); ++j)
      if (std::none_of(results_[j].named.begin(), results_[j].named.end(), inSet) &&
          std::any_of(set.begin(), set.end(), [&](std::size_t r) { return pairs.contains({j, r}); })) {
        testable.push_back(j);
        tried.push_back(results_[j].result);
      }
    if (testable.empty()) return;
    const bool options = std::all_of(set.begin(), set.end(), [&](std::size_t r) { return reads_[r].option(); });
    const int needed = options ? 1 : 2;
    std::vector<int> told(testable.size(), 0);
    std::vector<bool> decided(testable.size(), false);
    for (const Kind kind : kKinds) {
      bool more = false;
      for (std::size_t t = 0; t < testable.size(); ++t) more = more || (!decided[t] && told[t] < needed);
      if (!more) break;
      std::vector<Answer> answers;
      for (std::size_t r : set) answers.push_back(AnswerTo(reads_[r], kind));
      const std::vector<std::optional<std::string>> left = audit_.TryAnswers(f_, answers, tried);
      for (std::size_t t = 0; t < testable.size(); ++t) {
        if (decided[t] || !left[t]) continue;
        if (*left[t] == tried[t].text) {
          ++told[t];
          continue;
        }
        decided[t] = true;
        Culprit(testable[t], set, kind, pairs);
      }
    }
    for (std::size_t t = 0; t < testable.size(); ++t) {
      if (decided[t]) continue;
      for (std::size_t r : set) {
        if (pairs.erase({testable[t], r}) == 0) continue;
        if (told[t] >= needed) Tried()[Key(r, testable[t])] = "";
        else if (&pairs == &open_) untold_.emplace(testable[t], r);
      }
    }
  }

  // 6. Which read of the set decides a result that changed: each tried
  // alone, with the same answer.
  void Culprit(std::size_t j, const std::vector<std::size_t>& set, Kind kind, std::set<Pair>& pairs) {
    std::vector<std::size_t> suspects;
    for (std::size_t r : set)
      if (pairs.contains({j, r})) suspects.push_back(r);
    std::size_t culprit = suspects.front();
    if (suspects.size() > 1)
      for (std::size_t r : suspects) {
        const Answer alone[] = {AnswerTo(reads_[r], kind)};
        const Result one[] = {results_[j].result};
        const std::optional<std::string> l = audit_.TryAnswers(f_, alone, one).front();
        if (l && *l != results_[j].result.text) {
          culprit = r;
          break;
        }
      }
    Tried()[Key(culprit, j)] = "decides";
    Fault(j, culprit);
    for (std::size_t r : suspects) pairs.erase({j, r});
  }

  // 7. Each read alone for what a set could not tell; what no answer tells
  // (every one refused) says nothing, in this state too.
  void TryReadsAlone() {
    for (std::size_t r = 0; r < reads_.size() && !untold_.empty(); ++r)
      if (std::any_of(untold_.begin(), untold_.end(), [&](const Pair& p) { return p.second == r; }))
        TrySet({r}, untold_);
    for (const auto& [j, r] : untold_) Tried()[Key(r, j)] = "";
  }

  Audit& audit_;
  const Frame& f_;
  std::vector<ValueRead> reads_;
  std::vector<Judged> results_;
  std::string state_;
  std::set<Pair> open_, untold_;
  double high_ = 0, low_ = 0;
};

void Audit::MissingSources(const Frame& f) {
  if ((f.written.empty() && f.keptWrites.empty()) || !copier_ || action_ == 0) return;
  platform::Platform::Untraced untraced(platform_);
  SourceSearch(*this, f).Run();
}

void Audit::AddChosenSources(const Control& box, std::vector<ControlName>& sources) const {
  const auto& rows = app_.dependencies.rows();
  for (std::size_t row : RowsOf(box)) {
    const Dependency& d = rows[row];
    if (d.standing || !app_.dependencies.Chosen(row)) continue;
    for (const ControlName& option : d.when)
      if (Used(option)) sources.push_back(option);
    for (const ControlName& source : d.from)
      if (Used(source)) sources.push_back(source);
  }
}

bool Audit::SourcesName(std::vector<ControlName> sources, const ValueRead& read) const {
  std::set<const Control*> seen;
  while (!sources.empty()) {
    const ControlName s = sources.back();
    sources.pop_back();
    if (platform::IsKeptValue(s)) {
      if (read.control == nullptr && read.kept == s.name) return true;
      continue;
    }
    if (read.control != nullptr && Names(s, *read.control)) return true;
    const Control* named = main_->find(s.name, s.index);
    if (named != nullptr && seen.insert(named).second) AddChosenSources(*named, sources);
  }
  return false;
}

}  // namespace audit
