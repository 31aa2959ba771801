/*
 * Gives pages access to the main window "frmVarno" and its controls, shows the two invalid-value
 * messages, and reads and writes numbers in boxes. Reading first checks that the text is numeric,
 * then rewrites it through ReplaceDotWithComma before parsing the box's new text. Writing formats
 * the value for the box's maximum length and leaves the box untouched when no text fits, so a
 * false return means the old text still stands.
 */
#include "frame/app.hpp"

#include <stdexcept>

#include "frame/number_text.hpp"
#include "platform/numbers.hpp"

namespace frame {

std::string PaddedTitle(std::string_view title, std::size_t length) {
  std::string t(title);
  if (t.size() < length) t.append(length - t.size(), ' ');
  return t;
}

App::App(platform::Platform& p) : platform(p), module1(p), mainVars(p) { DefineWindows(); }

platform::Window& App::main() const {
  platform::Window* w = platform.window("frmVarno");
  // Every accessor below goes through here, so any call made while the main window is not loaded
  // throws instead of returning.
  if (w == nullptr) throw std::logic_error("the main window is not loaded");
  return *w;
}

platform::Control& App::control(std::string_view name, int index) const { return main().get(name, index); }
platform::Control& App::text1(int index) const { return main().get("Text1", index); }

void App::RaiseEvent(std::string_view name, int index, platform::EventType type) {
  if (platform::Control* c = main().find(name, index)) platform.raise(*c, type);
}

void App::InvalidValueBox() { platform.messageBox("Enter a valid value", PaddedTitle("Invalid value", 34)); }

void App::InvalidValueGroup() { platform.messageBox("Enter a valid value...", PaddedTitle("Invalid value", 33)); }

std::optional<double> App::ReadNumber(platform::Control& box) {
  if (!platform::IsNumeric(box.text())) return std::nullopt;
  ReplaceDotWithComma(module1, box);
  return platform::TextToNumber(box.text());
}

bool App::WriteNumber(platform::Control& box, double value) {
  const std::optional<std::string> text = platform::NumberTextForBox(value, box.maxLength());
  if (!text) return false;
  box.setText(*text);
  return true;
}

// A Um text that does not read as a number gives 0 rather than a refusal.
double App::Um() const { return platform::TextToNumber(control("txtUm").text()).value_or(0.0); }

bool App::IsRange1() const { return control("lblRange").caption() == "Range I"; }

}  // namespace frame
