#pragma once
// A box's text is UTF-8, and a person types it one character at a time. A
// character is a lead byte and the continuation bytes (10xxxxxx) after it. It
// is well formed when as many continuation bytes follow as its lead byte says,
// and its code is written in its shortest form, is no surrogate and is at most
// U+10FFFF. Any other run of bytes (a stray continuation byte, a lead byte that
// begins no character, too many or too few continuation bytes) is one
// malformed character: no key types it and no paste puts it in a box.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The characters of TEXT, each a view of its bytes.
std::vector<std::string_view> Characters(std::string_view text);
// Where the character that begins at `at` ends. Inline: a box with a
// MaxLength counts the characters of its every write, one call each.
inline std::size_t CharacterEnd(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end;
}

// The code of one character, as its key press reports it ("\xc3\xa9", é, is
// 233); none for a malformed one.
std::optional<int> CharacterCode(std::string_view character);

// The character of a code that a key press procedure put in place of the key
// typed; "" for a code that is no character.
std::string CharacterOfCode(int code);

// TEXT without its malformed characters.
std::string WellFormedCharacters(std::string_view text);

// TEXT's first COUNT characters, each kept whole.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// What a box of at most LIMIT characters (0: no limit) keeps of a person's
// edit that turned its text BEFORE into HEAD + TAIL, the cursor between them,
// as a key or a paste leaves it: the box's own text (but a selection the edit
// replaced) and as much of what the edit inserted as fits beside it; CURSOR is
// the byte where the kept insertion ends.
struct FittedEdit {
  std::string text;
  std::size_t cursor;
};
FittedEdit FitEdit(std::string_view before, std::string_view head, std::string_view tail, int limit);

}  // namespace platform
