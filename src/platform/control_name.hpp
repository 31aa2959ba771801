#pragma once
// How the program names what a procedure reads or computes from: a control
// of a window by name and, for an array element, index; or a value the
// program keeps for a later step, which its name alone tells apart.

#include "platform/design.hpp"

namespace platform {

// The index that marks the name of a kept value.
constexpr int kKeptValue = -2;

struct ControlName {
  constexpr ControlName() = default;
  constexpr ControlName(const char* n) : name(n) {}  // NOLINT: a plain name reads best in lists
  constexpr ControlName(const char* n, int i) : name(n), index(i) {}
  const char* name = "";
  int index = kNoIndex;
};

constexpr bool IsKeptValue(const ControlName& n) { return n.index == kKeptValue; }

}  // namespace platform
