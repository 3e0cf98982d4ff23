#pragma once

#include <filesystem>
#include <string>

#include "engine/translation.h"
#include "engine/word_list.h"
#include "messages/messages.h"

namespace tarvo {

// What is wrong with a side or a line, told as a clause ("a side is empty").
Problem wordProblem(WordProblem problem);

// A skipped line of the list: "user_words.tsv line 3: the line holds no tab; it is skipped".
Problem wordListProblem(const WordListProblem& problem);

// Joins the user's word list to the shipped dictionaries at every pass: the file is read afresh
// each time, so a word saved in the window counts at once (an unchanged file reuses the records
// made from it). A missing file is an empty list. The notices name every skipped line, a file
// that cannot be read, or a dictionary without the compiled shape (which is then used alone).
RecordSupplement userWordsSupplement(std::filesystem::path file);

}  // namespace tarvo
