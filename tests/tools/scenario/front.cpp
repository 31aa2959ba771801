/*
 * Front acts on controls the way a person at the screen would. Each action first works out why it
 * cannot be done: the control is not shown, it or a container is disabled, it is the wrong kind,
 * or the text holds a key no one can type. That reason is returned as text, and the platform is
 * driven only when the reason is empty, so an empty string means the action happened. Attach must
 * come before any action or query that goes through platform_. The plain readers pass straight
 * through to the control.
 */
#include "scenario/front.hpp"

#include "platform/platform.hpp"
#include "platform/window.hpp"
#include "support/driver.hpp"

namespace scenario {

using platform::Control;

// Shown is checked first, then the whole container chain, so a box inside a disabled frame is
// refused even when it is enabled itself.
std::string WhyNotUsable(const Control& c) {
  if (!c.isShown()) return "it is not shown";
  for (const Control* k = &c; k != nullptr; k = k->container())
    if (!k->enabled()) return "it is not enabled";
  return "";
}

// Only bytes below 0x20 and 0x7f are refused, so bytes of 0x80 and up in multibyte text pass; for
// example, "a\tb" is refused with code 9.
std::string WhyNotTypable(std::string_view text) {
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 0x20 || code == 0x7f)
      return "the text holds the control character " + std::to_string(code) + ", which no key types into a box";
  }
  return "";
}

namespace {

// A person reaches a control with the Tab key or a click; captions, frames,
// pictures and drawn lines take neither.
bool TakesFocus(const Control& c) {
  switch (c.kind()) {
    case platform::Kind::TextBox:
    case platform::Kind::CommandButton:
    case platform::Kind::OptionButton:
    case platform::Kind::TabStrip: return true;
    default: return false;
  }
}

// Only a text box takes typed keys.
std::string WhyNotABox(const Control& c) {
  // The kind is checked before usability, so a hidden caption reports "it is no text box" and not
  // that it is not shown.
  return c.kind() == platform::Kind::TextBox ? WhyNotUsable(c) : "it is no text box";
}

}  // namespace

// Every later action dereferences platform_, which is set only here.
void Front::Attach(support::Driver& driver) { platform_ = &driver.platform; }

std::string Front::Click(Control& c) {
  std::string why = WhyNotUsable(c);
  if (why.empty()) platform_->click(c);
  return why;
}

std::string Front::Type(Control& box, const std::string& text) {
  // The text is checked before the control, so a control character is the reason given even when
  // the target is no box at all.
  std::string why = WhyNotTypable(text);
  if (why.empty()) why = WhyNotABox(box);
  if (why.empty()) platform_->typeText(box, text);
  return why;
}

std::string Front::Replace(Control& box, const std::string& text) {
  // Unlike Type, this does not check the text for control characters.
  std::string why = WhyNotABox(box);
  if (why.empty()) platform_->setTextByUser(box, text);
  return why;
}

std::string Front::Key(Control& box, int code) {
  std::string why = WhyNotABox(box);
  if (why.empty()) platform_->keyPress(box, code);
  return why;
}

std::string Front::Focus(Control& c) {
  std::string why = WhyNotUsable(c);
  // A shown, enabled caption or frame passes WhyNotUsable but is refused here.
  if (why.empty() && !TakesFocus(c)) why = "the Tab key does not reach it";
  if (why.empty()) platform_->focus(c);
  return why;
}

std::string Front::Hover(Control& c) {
  // A person rests the pointer on what is on the screen, enabled or not, as
  // the widgets let the pointer enter a disabled control too.
  if (!c.isShown()) return "it is not shown";
  platform_->mouseMove(c);
  return "";
}

std::string Front::ClickTab(Control& strip, int page) {
  // A disabled page is reported only when the strip itself is usable; clickTab returning false is
  // what marks that page as refused.
  if (std::string why = WhyNotUsable(strip); !why.empty()) return why;
  return platform_->clickTab(strip, page) ? "" : "the page is disabled";
}

std::string Front::Close(platform::Window& w) {
  // Closing asks only that the window is shown; no enabled check applies.
  if (!w.shown()) return "it is not shown";
  platform_->close(w);
  return "";
}

Measured Front::Measure(const Control& c, Edge edge, int twips) {
  const int seen = Pick(edge, c.left(), c.top(), c.width(), c.height());
  // Both the seen and the expected twips go back as text, for the failure line to print.
  return {seen == twips, std::to_string(seen), std::to_string(twips)};
}

std::string Front::Pages(const Control& strip) {
  std::string out;
  // One character per page in tab order; for example, three pages with the middle one disabled
  // give "101".
  for (int i = 0; i < strip.tabCount(); ++i) out += strip.tabEnabled(i) ? '1' : '0';
  return out;
}

std::string Front::WindowState(std::string_view name) {
  const platform::Window* w = platform_->window(name);
  // A window the platform no longer finds counts as unloaded; a found one is either shown or
  // hidden.
  if (w == nullptr) return "unloaded";
  return w->shown() ? "shown" : "hidden";
}

std::string Front::WindowCaption(const platform::Window& w) { return w.caption(); }

platform::MousePointer Front::Pointer() { return platform_->mousePointer(); }

std::string Front::Text(const Control& c) { return c.text(); }
std::string Front::Caption(const Control& c) { return c.caption(); }
bool Front::Visible(const Control& c) { return c.visible(); }
bool Front::Shown(const Control& c) { return c.isShown(); }
bool Front::Enabled(const Control& c) { return c.enabled(); }
bool Front::Locked(const Control& c) { return c.locked(); }
bool Front::Value(const Control& c) { return c.value(); }
int Front::Tab(const Control& strip) { return strip.tab(); }
std::string Front::PageCaption(const Control& strip, int page) { return strip.tabCaption(page); }

}  // namespace scenario
