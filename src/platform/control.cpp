/*
 * Holds one control's state, starting from its design, and changes it only through setters that
 * return early when nothing differs and otherwise report the property through changed() to the
 * platform. A text box keeps its text cut to MaxLength in whole characters, and setText raises
 * Change only when the kept text differs. Selecting an option clears the rest of its window's
 * option group, and every tab page accessor goes through checkPage.
 */
#include "platform/control.hpp"

#include <stdexcept>

#include "platform/characters.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace platform {

namespace {

// Splits the design's tab captions at each '|': "a||b" gives "a", "", "b", and an empty string
// gives one empty caption; only a null pointer gives none.
std::vector<std::string> splitTabs(const char* tabs) {
  std::vector<std::string> out;
  if (tabs == nullptr) return out;
  std::string current;
  for (const char* p = tabs; *p != '\0'; ++p) {
    if (*p == '|') {
      out.push_back(current);
      current.clear();
    } else {
      current += *p;
    }
  }
  out.push_back(current);
  return out;
}

}  // namespace

// The design's flag bits set the starting visible, enabled, locked, bold and selected states, and
// tabEnabled_ starts with one true entry per tab caption.
Control::Control(Window& window, const ControlDesign& d, Control* container)
    : window_(window),
      tracer_(window.platform().tracerSlot()),
      kind_(d.kind),
      name_(d.name),
      index_(d.index),
      container_(container),
      page_(d.page),
      visible_((d.flags & Hidden) == 0),
      enabled_((d.flags & Disabled) == 0),
      locked_((d.flags & Locked) != 0),
      bold_((d.flags & Bold) != 0),
      value_((d.flags & Selected) != 0),
      left_(d.left),
      top_(d.top),
      width_(d.width),
      height_(d.height),
      caption_(d.kind == Kind::TextBox ? "" : d.caption),
      flags_(d.flags),
      maxLength_(d.maxLength),
      backColor_(d.backColor),
      foreColor_(d.foreColor),
      fontSize_(d.fontSize),
      tabCaptions_(splitTabs(d.tabs)),
      tabEnabled_(tabCaptions_.size(), true),
      tab_(d.tab) {
  // A text box's design caption becomes its text, cut to MaxLength, while its caption_ stays
  // empty.
  if (kind_ == Kind::TextBox) text_ = cutToMaxLength(d.caption);
}

std::string Control::displayName() const {
  if (index_ == kNoIndex) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Property p) { window_.platform().notify(*this, p); }

// What the tracer itself reads is no procedure's.
const std::string* Control::tracedText() const {
  // Without a tracer the answer is nullptr; with one, nullptr still means the control's own text.
  return window_.platform().tellTracer([this](Tracer& t) { return t.textRead(*this); });
}

std::optional<bool> Control::tracedValue() const {
  return window_.platform().tellTracer([this](Tracer& t) { return t.valueRead(*this); });
}

void Control::tracedWrite() const {
  window_.platform().tellTracer([this](Tracer& t) { t.textWritten(*this); });
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  changed(Property::Visible);
}

// A control is hidden when it or any container is invisible, or when a container is a tab strip
// showing another page; a box on page 1 of a strip showing tab 0 is not shown.
bool Control::isShown() const {
  if (!window_.shown()) return false;
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->visible_) return false;
    const Control* parent = c->container_;
    if (parent != nullptr && parent->kind_ == Kind::TabStrip && parent->tab_ != c->page_) return false;
  }
  return true;
}

void Control::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  changed(Property::Enabled);
}

// A held state is told as an Enabled change, and only while the control is enabled.
void Control::setHeld(bool held) {
  if (held_ == held) return;
  held_ = held;
  if (enabled_) changed(Property::Enabled);
}

void Control::setGeometry(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed(Property::Geometry);
}

void Control::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  changed(kind_ == Kind::Image ? Property::Picture : Property::Caption);
}

void Control::setBold(bool b) {
  if (bold_ == b) return;
  bold_ = b;
  changed(Property::Bold);
}

void Control::setBackColor(std::uint32_t c) {
  if (backColor_ == c) return;
  backColor_ = c;
  changed(Property::BackColor);
}

// A limit of zero or below keeps the text whole; with 2, "aéb" keeps "aé", three bytes.
std::string Control::cutToMaxLength(const std::string& t) const {
  if (maxLength_ <= 0) return t;
  // MaxLength counts characters, not bytes: the cut keeps each one whole.
  return std::string(FirstCharacters(t, static_cast<std::size_t>(maxLength_)));
}

void Control::setText(const std::string& t) {
  std::string kept = cutToMaxLength(t);
  // A write of the text the box already has raises no Change, yet watchers and the tracer still
  // hear of it.
  if (kept == text_) {
    window_.platform().notifyRewritten(*this);
    tracedWrite();
    return;
  }
  text_ = std::move(kept);
  changed(Property::Text);
  // The tracer hears of the write before the Change procedure runs.
  tracedWrite();
  window_.platform().raise(*this, EventType::Change);
}

// Typing appends at the end through setText, so the cut and the Change event apply.
void Control::insertTypedText(const std::string& t) { setText(text_ + t); }

void Control::setLocked(bool l) {
  if (locked_ == l) return;
  locked_ = l;
  changed(Property::Locked);
}

void Control::setMaxLength(int n) {
  if (maxLength_ == n) return;
  maxLength_ = n;
  changed(Property::MaxLength);
}

// Selecting raises Click even when the option was already selected; clearing raises nothing.
void Control::setValue(bool v) {
  if (!v) {
    if (!value_) return;
    value_ = false;
    changed(Property::Value);
    return;
  }
  // Selecting one option of a container deselects the others, silently.
  for (Control* other : window_.optionGroup(*this)) {
    if (other != this && other->value_) {
      other->value_ = false;
      other->changed(Property::Value);
    }
  }
  if (!value_) {
    value_ = true;
    changed(Property::Value);
  }
  window_.platform().raise(*this, EventType::Click);
}

void Control::checkPage(int page) const {
  // Pages run from 0 to tabCount() - 1, and the check comes before any vector is indexed.
  if (page < 0 || page >= tabCount())
    throw std::out_of_range(displayName() + ": no tab page " + std::to_string(page));
}

void Control::setTab(int page) {
  checkPage(page);
  if (tab_ == page) return;
  tab_ = page;
  changed(Property::Tab);
}

bool Control::tabEnabled(int page) const {
  checkPage(page);
  return tabEnabled_[page];
}

void Control::setTabEnabled(int page, bool e) {
  checkPage(page);
  if (tabEnabled_[page] == e) return;
  tabEnabled_[page] = e;
  changed(Property::TabEnabled);
}

const std::string& Control::tabCaption(int page) const {
  checkPage(page);
  return tabCaptions_[page];
}

void Control::setTabCaption(int page, const std::string& c) {
  checkPage(page);
  if (tabCaptions_[page] == c) return;
  tabCaptions_[page] = c;
  changed(Property::TabCaption);
}

}  // namespace platform
