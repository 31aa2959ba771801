#pragma once
// What the program does, held against what its pages say of it. The platform
// tells the audit which boxes, options and kept values every procedure reads
// and writes; the audit does not take the pages' declarations for granted, it
// finds:
// - a box the program wrote that no row declares, or none for the way chosen
//   now (the range, the options of its rows' `when`);
// - a copy of a box whose row does not name the box it copies, or that a
//   button of the copied box's page makes without being declared the box's
//   publisher (a copy: the box written holds the very text the procedure
//   read last, and no answer of an input box came between: what the person
//   entered is theirs, a copy of it too);
// - a page reached while a copy on it stands for a box beyond the person's
//   reach that holds something else since;
// - a step that read an unfinished number ("-", "1,5E") and went on without
//   a word, and an unfinished number refused while a person types it;
// - a box, option or kept value a procedure read, that a result it wrote
//   depends on, and that the row of that result does not name (itself or
//   through a box it names): a change of it would leave the result standing.
//   A value a page keeps for a later step (frame/kept.hpp) is such a result
//   too, and the list of sources its step gives is its row. Whether the
//   result depends on the read the audit tries on a copy of the program
//   (sources.cpp);
// - a choice written without the rule told which source it copies, or told
//   another one than the box the procedure copied;
// - a button held for a value that its step neither reads nor passes on to
//   a later page that computes from it: the step is tried on a copy of the
//   program, where the button is pressed (trials.cpp).

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audit/program_copy.hpp"
#include "platform/action_log.hpp"
#include "platform/control_name.hpp"
#include "platform/observer.hpp"
#include "platform/tracer.hpp"

namespace platform {
class Platform;
class Window;
}  // namespace platform

namespace frame {
class App;
}  // namespace frame

namespace audit {

using frame::App;
using platform::ControlName;
struct SeenValue;

// A test sets one on the running program; the program never does.
class Audit final : public platform::Tracer, public platform::Observer {
 public:
  // copies: a fresh program to try on what a step would have done
  // otherwise; without one the audit tries nothing.
  explicit Audit(App& app, ProgramCopier copier = {});
  ~Audit() override;
  Audit(const Audit&) = delete;
  Audit& operator=(const Audit&) = delete;

  // What the audit found since the last call, oldest first.
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }
  // The verdicts of the trials stand for every audit of the process, as long
  // as the procedures stay the same: a test that audits programs of other
  // procedures in turn forgets them between.
  static void ForgetTrials();

  void procedureBegan(platform::Control& control, platform::EventType type) override;
  void procedureEnded() override;
  const std::string* textRead(const platform::Control& box) override;
  std::optional<bool> valueRead(const platform::Control& option) override;
  void textWritten(const platform::Control& box) override;
  const std::string* keptRead(std::string_view name, const std::string& text) override;
  void keptWritten(std::string_view name, const std::string& text, std::span<const ControlName> from,
                   const char* file) override;
  void valueKept(std::string_view name, const std::string& text) override;
  void eventsSettled() override;

 private:
  using Key = std::pair<std::string, int>;
  using Pages = std::set<std::pair<const platform::Control*, int>>;

  // A value a procedure kept, as its step told it.
  struct KeptWrite {
    std::string text;
    std::vector<ControlName> from;
    std::string file;
  };
  // One procedure while it runs.
  struct Frame {
    platform::Control* control{};
    platform::EventType type{};
    std::size_t messagesBefore{};        // shown before it began
    std::size_t messagesBeforeAction{};  // shown before the person's action began
    std::size_t inputs{};                // input boxes shown before it last wrote a box
    // Its place among the procedures of the person's action now running.
    std::size_t ordinal{};
    // Boxes it wrote from an answer, or copied from such a box: the person's.
    std::set<const platform::Control*> entered{};
    // The boxes read since the procedure last wrote a result, in order, with
    // the texts they held.
    std::vector<std::pair<const platform::Control*, std::string>> reads{};
    // Boxes it read while they held an unfinished number.
    std::vector<std::pair<const platform::Control*, std::string>> unfinished{};
    // The change of a box a person typed an unfinished number into: that text.
    std::string typedUnfinished{};
    // The boxes it wrote, emptied ones too, and the values it kept, by name.
    std::vector<const platform::Control*> written{};
    std::map<std::string, KeptWrite, std::less<>> keptWrites{};
    // The boxes and options it read, with the value each held when first read;
    // the kept values it read, by name, with their texts then.
    std::map<const platform::Control*, std::string> controlsRead{};
    std::map<std::string, std::string, std::less<>> keptRead{};
  };
  // A value a procedure read, which a trial may answer otherwise: a box or
  // option, or a value a page kept (by its name).
  struct ValueRead {
    const platform::Control* control = nullptr;
    std::string kept;
    std::string text;  // as it was read; "1" or "0" for an option
    std::string name() const;
    bool option() const;
  };
  // What a trial answers to one of those reads instead.
  struct Answer {
    const ValueRead* read;
    std::string text;
    bool value;
  };
  // A result a procedure wrote: a box, or a value it kept (`box` nullptr).
  struct Result {
    const platform::Control* box = nullptr;
    std::string kept;
    std::string text;
    std::string name() const;
  };
  // A copy as the program wrote it, and the box it copies.
  struct Copy {
    std::string text;
    std::string by;
    const platform::Control* of;
  };

  bool Watched(const platform::Control& c) const;
  static bool Reachable(const platform::Control& c, const Pages& enabled);
  Pages EnabledPages() const;
  void Fault(std::string what);
  void ResultWritten(Frame& f, const platform::Control& box);
  void CopyWritten(const Frame& f, const platform::Control& box, const platform::Control& copied);
  void ChoiceWritten(const Frame& f, const platform::Control& box, const platform::Control* copied);
  // The rows that declare a box; empty when none does.
  std::span<const std::size_t> RowsOf(const platform::Control& box) const;
  void NewWindow();
  void Read(const platform::Control& c, std::string text);

  // The results a procedure wrote after a read that their own rows do not
  // name (sources.cpp).
  class SourceSearch;
  void MissingSources(const Frame& f);
  // The sources and options of the rows chosen now of a box, which stands
  // until it is written again where it has a Standing row only.
  void AddChosenSources(const platform::Control& box, std::vector<ControlName>& sources) const;
  // Whether `sources` name the read, or name a box whose rows chosen now do.
  bool SourcesName(std::vector<ControlName> sources, const ValueRead& read) const;
  // The texts the procedure leaves in `results` on a copy where its reads
  // are answered so ("" for one it left empty or did not write); nullopt
  // for all where the trial tells nothing: the procedure was not reached, or
  // it refused the answers with a message it did not show here.
  std::vector<std::optional<std::string>> TryAnswers(const Frame& f, std::span<const Answer> answers,
                                                     std::span<const Result> results);

  // The buttons held for a value their step does not need (trials.cpp).
  void UnneededHolds();
  // A button that passes a row's result on, found once per main window.
  struct Hold {
    std::size_t row;
    const platform::Control* box;
    const platform::Control* button;
  };
  void FindHolds();
  bool Needs(const platform::Control& button, const platform::Control& box);
  // Whether what a trial read still holds as it did: a verdict of a step
  // stands for the values it read.
  bool StillHolds(std::span<const SeenValue> reads) const;
  // A copy of the program brought to where this one stood before the
  // action now running, and one brought to where it stands now.
  std::unique_ptr<ProgramCopy> CopyBeforeAction();
  std::unique_ptr<ProgramCopy> CopyAfterAction();
  std::unique_ptr<ProgramCopy> CopyThrough(std::size_t actions);

  App& app_;
  platform::Platform& platform_;
  std::map<Key, std::vector<std::size_t>> rowsOf_;
  std::set<Key> publishers_;
  const platform::Window* main_ = nullptr;
  // The messages shown before the person's action now running began.
  std::size_t messagesBefore_ = 0;
  std::vector<Frame> frames_;
  std::map<const platform::Control*, Copy> copies_;
  Pages enabledBefore_;
  std::vector<std::string> faults_;
  // What the person did, for the copies; where the action now running
  // stands in it, and how many procedures it has begun.
  platform::ActionLog log_;
  ProgramCopier copier_;
  std::size_t action_ = 0;
  std::size_t begun_ = 0;
  // What every kept value holds now, as text.
  std::map<std::string, std::string, std::less<>> kept_;
  // The faults of holds told already.
  std::set<std::string> told_;
  std::vector<Hold> holds_;
};

}  // namespace audit
