#pragma once
// What the audit's trials on copies of the program share.

#include <map>
#include <string>
#include <vector>

#include "frame/dependencies.hpp"
#include "frame/source_file.hpp"
#include "platform/control_name.hpp"

namespace audit {

using frame::Dependency;

// Where a row is declared.
inline std::string FileOf(const Dependency& d) { return frame::SourceFile(d.file); }

// What the copies told, for every audit of the process: whether a read
// decides a result (the verdict of the same procedure reading the same
// values, never of another state). A run of the walk sets out afresh many
// times and meets the same states again.
inline std::map<std::string, std::string>& Tried() {
  static std::map<std::string, std::string> tried;
  return tried;
}

// A value a step read: a control of the main window, or a kept value
// (index platform::kKeptValue); an option's value as "1" or "0".
struct SeenValue {
  std::string name;
  int index;
  std::string value;
};
// Whether the step of a held button needs the value it is held for: for the
// button, the box and the mode, each verdict with the values its step read,
// for it stands while they do.
struct HoldVerdict {
  std::vector<SeenValue> reads;
  bool needed;
};
inline std::map<std::string, std::vector<HoldVerdict>>& HoldVerdicts() {
  static std::map<std::string, std::vector<HoldVerdict>> verdicts;
  return verdicts;
}

}  // namespace audit
