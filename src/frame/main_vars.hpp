#pragma once
// Variables of the main window that several stages share. Loading the main
// window (a restart too) puts them back to these start values, so a run
// never uses a value of the one before.

#include <string>

#include "frame/kept.hpp"

namespace frame {

inline constexpr ControlRef kUrpTovPeKept = KeptValue("mUrpTovPe");
inline constexpr ControlRef kUrpTovPpKept = KeptValue("mUrpTovPp");

struct MainVars {
  explicit MainVars(platform::Platform& p) : mUrpTovPe(p, kUrpTovPeKept), mUrpTovPp(p, kUrpTovPpKept) {}

  // A new run: nothing taken over yet.
  void Forget() {
    mUrpTovPe.Forget();
    mUrpTovPp.Forget();
  }

  // The temporary-overvoltage page's Urp phase to earth, as its box showed it
  // when the surge stage took it over (kV); the same phase to phase.
  Kept<std::string> mUrpTovPe;
  Kept<std::string> mUrpTovPp;
};

}  // namespace frame
