#pragma once
// A control of the main window by name and, for an array element, index: how
// pages list the controls they show, clear or read together.

#include <span>
#include <string>

#include "platform/control_name.hpp"

namespace frame {

using ControlRef = platform::ControlName;
using ControlRefs = std::span<const ControlRef>;

// A value a page keeps for a later step (frame/kept.hpp), named by the rows
// of what is computed from it.
constexpr ControlRef KeptValue(const char* name) { return {name, platform::kKeptValue}; }

// A place of a fixed-size list of controls that names one; the rest stay empty.
constexpr bool Used(const ControlRef& r) { return r.name[0] != '\0'; }

// A control as a message names it: Text1(98), txtUm; a kept value by its name.
inline std::string NameOf(const ControlRef& r) {
  if (r.index == platform::kNoIndex || platform::IsKeptValue(r)) return r.name;
  return std::string(r.name) + "(" + std::to_string(r.index) + ")";
}

// The value-store box Text1(slot) and the option Option1(index), the two
// arrays pages name most.
constexpr ControlRef Box(int slot) { return {"Text1", slot}; }
constexpr ControlRef Option(int index) { return {"Option1", index}; }

}  // namespace frame
