#pragma once
// A value a page keeps for a later step: the arrester's Ups, the per-unit
// base and Ue2 of a slow-front range tab, the per-unit Ue2 of the last
// phase-to-earth co-ordination calculation. It stands until the step that
// keeps it keeps it again, or a new run forgets it: editing the boxes it was
// taken from changes nothing of it. What is computed from it names it in its
// rows (KeptValue), so that the result goes when the value is kept anew with
// another value, and stays while it is kept again with the same one.
//
// The platform is told of every keep, with the boxes, options and kept
// values the step took the value from, and of every read, so that a test's
// tracer can hold both to what the step really read.

#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <type_traits>

#include "frame/control_ref.hpp"
#include "platform/numbers.hpp"
#include "platform/platform.hpp"

namespace frame {

// T is a number or a text.
template <class T>
class Kept {
  static_assert(std::is_same_v<T, double> || std::is_same_v<T, std::string>);

 public:
  // `name`: KeptValue(...), as the rows of what is computed from it name it.
  Kept(platform::Platform& platform, ControlRef name) : platform_(platform), name_(name.name) {}
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

  void Keep(T value, std::initializer_list<ControlRef> from,
            std::source_location where = std::source_location::current()) {
    value_ = std::move(value);
    held_ = true;
    platform_.keep(name_, Text(value_), std::span<const ControlRef>(from.begin(), from.size()), where.file_name());
  }
  // Back to the start of a run, or a step that could not keep it: nothing kept.
  void Forget() {
    value_ = T{};
    held_ = false;
    platform_.keep(name_, "", {}, "");
  }
  bool Held() const { return held_; }
  // What is kept, untold: for a test's look, never for a step (it reads with Read).
  const T& Value() const { return value_; }

  // The value as a procedure reads it.
  T Read() const {
    if (!platform_.traced()) return value_;
    const std::string* answered = platform_.readKept(name_, Text(value_));
    if (answered == nullptr) return value_;
    if constexpr (std::is_same_v<T, double>) {
      return platform::TextToNumber(*answered).value_or(value_);
    } else {
      return *answered;
    }
  }

 private:
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, double>) {
      return platform::NumberToText(value);
    } else {
      return value;
    }
  }

  platform::Platform& platform_;
  const char* name_;
  T value_{};
  bool held_ = false;
};

}  // namespace frame
