/*
 * Turns a person's actions into events for the procedures bound to controls, and tells the front
 * end's observer and the watchers of each change. Every action and raised event opens a
 * DispatchScope: depth_ counts the nesting, actions are logged only from depth 0, and when the
 * outermost scope closes the watchers settle before unloaded windows are freed. While an observer,
 * a watcher or the tracer runs, Untraced mutes the tracer.
 */
#include "platform/platform.hpp"

#include <algorithm>
#include <utility>

#include "platform/characters.hpp"

namespace platform {

Platform::Platform(Services services) : services_(services) {}

Platform::~Platform() = default;

// Settles at depth 1, before the decrement, so scopes a watcher opens nest at depth 2 and cannot
// settle again; windows unloaded meanwhile, a watcher's included, are freed only once depth
// reaches 0.
Platform::DispatchScope::~DispatchScope() {
  if (p_.depth_ == 1) p_.settle();
  if (--p_.depth_ == 0) p_.unloaded_.clear();
}

void Platform::settle() {
  // Runs while the outermost scope is still open, so that what a watcher
  // changes is dispatched as one more step of the same action.
  if (settling_ || exited_) return;
  settling_ = true;
  for (Observer* w : watchers_) w->eventsSettled();
  settling_ = false;
}

template <class Tell>
void Platform::tell(Tell t) {
  if (observer_ == nullptr) return;
  Untraced untraced(*this);
  t(*observer_);
}

void Platform::removeWatcher(Observer* watcher) { std::erase(watchers_, watcher); }

namespace {

// Marks the box a person edits for as long as the edit runs.
class UserEdit {
 public:
  // Restores the previous box on leaving, so a nested edit gives the slot back to the outer one.
  UserEdit(const Control*& slot, const Control& box) : slot_(slot), old_(slot) { slot_ = &box; }
  ~UserEdit() { slot_ = old_; }
  UserEdit(const UserEdit&) = delete;
  UserEdit& operator=(const UserEdit&) = delete;

 private:
  const Control*& slot_;
  const Control* old_;
};

}  // namespace

Window& Platform::load(const WindowDefinition& definition) {
  if (Window* existing = window(definition.name)) return *existing;
  DispatchScope scope(*this);
  windows_.push_back(std::make_unique<Window>(*this, definition));
  Window& w = *windows_.back();
  // The observer hears of the window once build has created its controls and before onLoad runs.
  if (definition.build) definition.build(w);
  tell([&](Observer& o) { o.windowLoaded(w); });
  if (definition.onLoad) definition.onLoad(w);
  return w;
}

void Platform::show(Window& w) {
  if (!w.loaded() || w.state_ == WindowState::Shown) return;
  w.state_ = WindowState::Shown;
  tell([&](Observer& o) { o.windowShown(w); });
}

void Platform::hide(Window& w) {
  if (w.state_ != WindowState::Shown) return;
  w.state_ = WindowState::Hidden;
  tell([&](Observer& o) { o.windowHidden(w); });
}

void Platform::bringToFront(Window& w) {
  if (w.state_ == WindowState::Shown) tell([&](Observer& o) { o.windowBroughtToFront(w); });
}

void Platform::showBeside(Window& w, std::span<const Control* const> inSight) {
  if (!w.loaded()) return;
  // An already shown window is only brought to front; windowShownBeside is told only when it
  // becomes shown.
  if (w.state_ != WindowState::Shown) {
    w.state_ = WindowState::Shown;
    tell([&](Observer& o) { o.windowShownBeside(w, inSight); });
  }
  bringToFront(w);
}

void Platform::unload(Window& w) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& p) { return p.get() == &w; });
  if (it == windows_.end()) return;
  DispatchScope scope(*this);
  // The window moves to unloaded_ and stays alive until the outermost scope closes; the focus is
  // dropped if it was in it.
  w.state_ = WindowState::Unloaded;
  if (focused_ != nullptr && &focused_->window() == &w) focused_ = nullptr;
  unloaded_.push_back(std::move(*it));
  windows_.erase(it);
  tell([&](Observer& o) { o.windowUnloaded(w); });
}

Window* Platform::window(std::string_view name) const {
  for (const auto& w : windows_)
    if (w->name() == name) return w.get();
  return nullptr;
}

std::vector<Window*> Platform::windows() const {
  std::vector<Window*> out;
  for (const auto& w : windows_) out.push_back(w.get());
  return out;
}

void Platform::messageBox(const std::string& prompt, const std::string& title) {
  if (exited_) return;
  ++messagesShown_;
  services_.dialogs->messageBox(prompt, title);
}

std::string Platform::inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
  if (exited_) return "";
  ++inputsShown_;
  std::string answer = services_.dialogs->inputBox(prompt, title, defaultText);
  // An answer is logged whatever the depth, as procedures call inputBox inside a dispatch.
  if (log_ != nullptr) log_->push_back({PersonAction::Kind::Answer, "", "", kNoIndex, answer});
  return answer;
}

void Platform::setMousePointer(MousePointer p) {
  pointer_ = p;
  if (services_.screen) services_.screen->setMousePointer(p);
}

void Platform::exitProcess() {
  exited_ = true;
  if (services_.process) services_.process->exit();
}

// Every action checks this again after a procedure may have run, since that procedure may have
// unloaded the window or exited.
bool Platform::alive(const Control& c) const { return !exited_ && c.window().loaded(); }

void Platform::logAction(PersonAction::Kind kind, const Control& c, std::string text, int number) {
  if (log_ != nullptr && depth_ == 0)
    log_->push_back({kind, c.window().name(), c.name(), c.index(), std::move(text), number});
}

void Platform::raise(Control& c, EventType type, int keyAscii) {
  if (!alive(c)) return;
  const Handler* h = c.window().handler(c.name(), type);
  // An unbound event opens no scope and so settles nothing.
  if (h == nullptr) return;
  DispatchScope scope(*this);
  Handler handler = *h;  // the procedure may rebind or unload its own window
  Event e{type, c, c.index(), keyAscii};
  run(handler, e);
}

void Platform::keep(std::string_view name, const std::string& text, std::span<const ControlName> from,
                    const char* file) {
  {
    Untraced untraced(*this);
    // Watchers hear the kept value with the tracer muted; the tracer hears it afterwards as the
    // running procedure's write.
    for (Observer* w : watchers_) w->valueKept(name, text);
  }
  tellTracer([&](Tracer& t) { t.keptWritten(name, text, from, file); });
}

const std::string* Platform::readKept(std::string_view name, const std::string& text) {
  return tellTracer([&](Tracer& t) { return t.keptRead(name, text); });
}

void Platform::run(const Handler& handler, Event& e) {
  if (tracer_ == nullptr) return handler(e);
  // What the tracer reads as it is told is no procedure's.
  tellTracer([&](Tracer& t) { t.procedureBegan(e.control, e.type); });
  // procedureEnded is told from a destructor, so the tracer hears the end even when the handler
  // throws.
  struct Ended {
    Platform& p;
    ~Ended() {
      p.tellTracer([](Tracer& t) { t.procedureEnded(); });
    }
  } ended{*this};
  handler(e);
}

int Platform::raiseKeyPress(Control& c, int keyAscii) {
  if (!alive(c)) return 0;
  const Handler* h = c.window().handler(c.name(), EventType::KeyPress);
  // With no procedure the key stands as typed; a dead control gives 0, and a procedure may set
  // e.keyAscii to another code or to 0 to cancel it.
  if (h == nullptr) return keyAscii;
  DispatchScope scope(*this);
  Handler handler = *h;
  Event e{EventType::KeyPress, c, c.index(), keyAscii};
  run(handler, e);
  return e.keyAscii;
}

void Platform::click(Control& c) {
  if (!alive(c)) return;
  logAction(PersonAction::Kind::Click, c);
  DispatchScope scope(*this);
  // An option is selected through setValue, which raises its Click; a command button takes the
  // focus first, and the LostFocus that raises may unload it.
  if (c.kind() == Kind::OptionButton) {
    c.setValue(true);
  } else if (c.kind() == Kind::CommandButton) {
    focus(c);
    if (alive(c)) raise(c, EventType::Click);
  } else {
    raise(c, EventType::Click);
  }
}

void Platform::typeText(Control& box, std::string_view text) {
  // The whole text is logged as one action; the typeChar calls below run inside this scope and log
  // nothing more.
  if (alive(box)) logAction(PersonAction::Kind::Type, box, std::string(text));
  DispatchScope scope(*this);
  // One key per character: the bytes of a character beyond ASCII go in
  // together. Every text a person types comes here: no list of them is built.
  for (std::size_t at = 0, end = 0; at < text.size(); at = end) {
    end = CharacterEnd(text, at);
    if (!alive(box)) return;
    typeChar(box, text.substr(at, end - at));
  }
}

void Platform::typeChar(Control& box, char ch) { typeChar(box, std::string_view(&ch, 1)); }

void Platform::typeChar(Control& box, std::string_view character) {
  // Bytes that are no character are no key either: nothing is pressed.
  const std::optional<int> code = CharacterCode(character);
  if (!code || !alive(box)) return;
  logAction(PersonAction::Kind::Type, box, std::string(character));
  DispatchScope scope(*this);
  focus(box);
  const int key = raiseKeyPress(box, *code);
  // A key cancelled to 0, or a locked box, inserts nothing though KeyPress has run; a key the
  // procedure replaced inserts the replacing character.
  if (!alive(box) || key == 0 || box.locked()) return;
  const std::string typed = key == *code ? std::string(character) : CharacterOfCode(key);
  if (typed.empty()) return;
  // At MaxLength the whole character is refused, never a part of it.
  const std::string& before = box.text();
  // With MaxLength 3 and text "ab", typing "é" keeps all four bytes and is inserted; with "abc",
  // the cut drops it and the key is refused.
  if (box.cutToMaxLength(before + typed).size() < before.size() + typed.size()) return;
  UserEdit edit(userEditing_, box);
  box.insertTypedText(typed);
}

void Platform::setTextByUser(Control& box, const std::string& text) {
  if (!alive(box)) return;
  logAction(PersonAction::Kind::Set, box, text);
  DispatchScope scope(*this);
  focus(box);
  if (!alive(box) || box.locked()) return;
  UserEdit edit(userEditing_, box);
  // A paste drops malformed characters and sets the whole text at once: no KeyPress, one Change at
  // most.
  box.setText(WellFormedCharacters(text));
}

void Platform::keyPress(Control& box, int keyAscii) {
  if (!alive(box)) return;
  logAction(PersonAction::Kind::Key, box, {}, keyAscii);
  DispatchScope scope(*this);
  focus(box);
  // Only KeyPress is raised: nothing is inserted, whatever the procedure returns.
  if (alive(box)) raiseKeyPress(box, keyAscii);
}

void Platform::focus(Control& c) {
  if (!alive(c) || focused_ == &c) return;
  logAction(PersonAction::Kind::Focus, c);
  DispatchScope scope(*this);
  // The new focus is set and told before the old control's LostFocus runs, so that procedure sees
  // the focus already moved.
  Control* old = focused_;
  focused_ = &c;
  tell([&](Observer& o) { o.focusChanged(&c); });
  if (old != nullptr) raise(*old, EventType::LostFocus);
}

void Platform::mouseMove(Control& c) {
  if (alive(c)) logAction(PersonAction::Kind::Hover, c);
  raise(c, EventType::MouseMove);
}

bool Platform::clickTab(Control& strip, int page) {
  if (!alive(strip) || strip.kind() != Kind::TabStrip || !strip.enabled()) return false;
  if (page < 0 || page >= strip.tabCount() || !strip.tabEnabled(page)) return false;
  logAction(PersonAction::Kind::Tab, strip, {}, page);
  DispatchScope scope(*this);
  strip.setTab(page);
  raise(strip, EventType::Click);
  return true;
}

void Platform::close(Window& w) {
  if (!w.loaded()) return;
  // Close has no control, so it is logged here under the same depth rule; closing the last window
  // exits the process.
  if (log_ != nullptr && depth_ == 0) log_->push_back({PersonAction::Kind::Close, w.name(), "", kNoIndex, "", 0});
  DispatchScope scope(*this);
  unload(w);
  if (windows_.empty()) exitProcess();
}

void Platform::notify(Control& c, Property p) {
  if (!c.window().loaded()) return;
  Untraced untraced(*this);
  // Watchers hear each change before the front end's observer; a window not loaded tells nobody.
  for (Observer* w : watchers_) w->controlChanged(c, p);
  if (observer_) observer_->controlChanged(c, p);
}

void Platform::notifyRewritten(Control& c) {
  if (!c.window().loaded()) return;
  Untraced untraced(*this);
  // A rewrite is told only to the watchers, not to the front end's observer.
  for (Observer* w : watchers_) w->textRewritten(c);
}

void Platform::notifyCreated(Control& c) {
  tell([&](Observer& o) { o.controlCreated(c); });
}

void Platform::notifyCaption(Window& w) {
  tell([&](Observer& o) { o.windowCaptionChanged(w); });
}

}  // namespace platform
