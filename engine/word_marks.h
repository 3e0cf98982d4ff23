#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// The shipped dictionaries are compiled (resources/dictionaries/compile_dictionaries.py) so that
// plain ordered find-and-replace translates whole words in three letter cases. The shape this
// code relies on, record by record:
//   1. a notice, then the bracketing records: every lower-case letter or digit c becomes
//      START c END, every upper-case letter C becomes CAPITAL START c END, then
//      END CAPITAL START becomes CAPITAL and END START becomes nothing, so each word is one
//      bracketed lower-case token with CAPITAL marks in front of its upper-case letters;
//   2. the cutting records (possessive suffixes cut off the end of a token, and in lampung0.dic
//      the words written joined cut off its front), up to
//   3. the word records: the find starts with START, the replacement carries no mark; sorted by
//      more tokens first, then longer find, then the find itself; for each key a lower-case
//      record (which also serves Capitalised words: the CAPITAL mark stays in front) and an
//      UPPER CASE record, each also in its cut form when cutting changes it;
//   4. records that put cut suffixes back behind their words and cut words in front of them
//      (their finds start with a mark other than START), then the closing records, starting
//      with START becoming nothing.
// Tests compile a word list with the script and compare, so a change of this shape is caught.
inline constexpr char kMarkStart = '\x01';
inline constexpr char kMarkEnd = '\x02';
inline constexpr char kMarkCapital = '\x03';

// A letter or digit of Windows-1252, the characters that make up words.
bool isWordCharacter(char32_t c);

// Letter case as the compiler computes it (Python's str.lower and str.upper on Windows-1252
// text; "ß" becomes "SS").
std::string lowerCase(std::string_view utf8);
std::string upperCase(std::string_view utf8);

// Stage 1 applied to a text.
std::string bracketText(std::string_view utf8);

// The word records' finds and replacements for a lower-case key and its translation.
std::string lowerFind(std::string_view key);
std::string upperFind(std::string_view key);
std::string upperReplacement(std::string_view translation);

}  // namespace tarvo
