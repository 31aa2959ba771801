#include "platform/characters.hpp"

#include <algorithm>

namespace platform {

namespace {

bool IsContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

bool IsCharacterCode(unsigned code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// How many continuation bytes follow the lead byte: 110xxxxx one, 1110xxxx
// two, 11110xxx three; none for a byte that begins no character.
std::optional<std::size_t> Continuations(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead < 0xC0) return std::nullopt;  // a continuation byte
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  return std::nullopt;
}

// The lowest code written with so many continuation bytes: a lower one would be overlong.
constexpr unsigned kLowest[] = {0, 0x80, 0x800, 0x10000};

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = CharacterEnd(text, at)) ++count;
  return count;
}

}  // namespace

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t at = 0, end = 0; at < text.size(); at = end) {
    end = CharacterEnd(text, at);
    out.push_back(text.substr(at, end - at));
  }
  return out;
}

std::optional<int> CharacterCode(std::string_view character) {
  if (character.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(character.front());
  const std::optional<std::size_t> continuations = Continuations(lead);
  if (!continuations || character.size() != *continuations + 1) return std::nullopt;
  unsigned code = *continuations == 0 ? lead : lead & (0x7Fu >> (*continuations + 1));
  for (const char ch : character.substr(1)) {
    if (!IsContinuationByte(ch)) return std::nullopt;
    code = code << 6 | (static_cast<unsigned char>(ch) & 0x3Fu);
  }
  if (code < kLowest[*continuations] || !IsCharacterCode(code)) return std::nullopt;
  return static_cast<int>(code);
}

std::string CharacterOfCode(int code) {
  const auto c = static_cast<unsigned>(code);
  if (code < 0 || !IsCharacterCode(c)) return "";
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  static constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};  // by the continuation bytes that follow
  const int continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  std::string out(1, static_cast<char>(kLead[continuations] | c >> (6 * continuations)));
  for (int i = continuations - 1; i >= 0; --i) out += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
  return out;
}

std::string WellFormedCharacters(std::string_view text) {
  std::string out;
  for (const std::string_view character : Characters(text))
    if (CharacterCode(character)) out += character;
  return out;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  // A box's every write is cut, so the count builds no list of the characters.
  std::size_t at = 0;
  for (std::size_t kept = 0; at < text.size() && kept < count; ++kept) at = CharacterEnd(text, at);
  return text.substr(0, at);
}

FittedEdit FitEdit(std::string_view before, std::string_view head, std::string_view tail, int limit) {
  // Only an insertion before the box's own tail can grow the box; any other
  // edit is left to the cut from the end that every write of the box makes.
  if (limit <= 0 || !before.ends_with(tail)) return {std::string(head).append(tail), head.size()};
  // The insertion begins where HEAD leaves the box's own text, at a character
  // boundary: two characters may share their first bytes.
  const std::string_view own = before.substr(0, before.size() - tail.size());
  std::size_t from = static_cast<std::size_t>(std::ranges::mismatch(own, head).in2 - head.begin());
  while (from > 0 && from < head.size() && IsContinuationByte(head[from])) --from;
  const std::size_t stays = CharacterCount(head.substr(0, from)) + CharacterCount(tail);
  const auto max = static_cast<std::size_t>(limit);
  std::string text(head.substr(0, from));
  text += FirstCharacters(head.substr(from), stays < max ? max - stays : 0);
  const std::size_t cursor = text.size();
  return {text.append(tail), cursor};
}

}  // namespace platform
