// tarvo-translate: the translator's engine from the command line. The whole input is one text;
// standard output gets exactly its translation, and everything else goes to standard error.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/input.h"
#include "cli/output.h"
#include "core/escapes.h"
#include "core/file_io.h"
#include "core/heap_pages.h"
#include "core/program_folder.h"
#include "core/standard_streams.h"
#include "core/utf8_path.h"
#include "core/version.h"
#include "engine/dictionary_lint.h"
#include "engine/pass_problem.h"
#include "engine/substitution.h"
#include "engine/translation.h"
#include "engine/unknown_words.h"
#include "messages/messages.h"
#include "userdata/user_files.h"
#include "userdata/user_words.h"

namespace {

using tarvo::cli::printError;

std::string commandLineText(tarvo::Message message,
                            std::initializer_list<tarvo::MessageField> fields = {}) {
    return tarvo::messageText(message, tarvo::Audience::commandLine, fields);
}

constexpr const char* kName = "tarvo-translate";

// Exit statuses; --lint keeps its own (0 clean, 1 findings, 2 the file cannot be checked).
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
constexpr int kLintTrouble = 2;

constexpr const char* kExitStatusHelp =
    "Exit status: 0 success; 1 the input, a dictionary or the output cannot be read or "
    "written, the input is too large, or memory ran out; 2 a usage error. With --lint: 0 no "
    "findings, 1 findings, 2 the file cannot be checked.";

// What is listed besides (or instead of) the translation.
struct Listing {
    bool explain = false;     // the word and phrase records that changed the text
    bool explainAll = false;  // every record that changed it, the marking ones too
    bool unknown = false;     // the unknown words instead of the translation
};

struct Options {
    std::vector<std::string> files;
    std::string text;
    bool haveText = false;
    std::string to = "lampung";
    std::string dictionary;
    bool haveDictionary = false;
    std::string lint;
    bool haveLint = false;
    Listing listing;
    std::string explainWhat;
    bool noUserWords = false;
};

tarvo::cli::StandardOutput output;

// A text given with --text has no line end of its own, so the translation gets one, as any
// program's one-line answer on a terminal does.
void writeTranslation(const std::string& text, bool addLineEnd) {
    output.write(text);
    if (addLineEnd && (text.empty() || text.back() != '\n')) {
        output.write("\n");
    }
}

// The user's word list as explain and the warnings name it: its path, or its file name when the
// system names no folder for it (then no record of it is ever applied).
std::string userWordsName() {
    try {
        return tarvo::utf8FromPath(tarvo::wordListPath());
    } catch (const tarvo::FileError&) {
        return std::string(tarvo::kWordListFileName);
    }
}

// Each record by the file it comes from and its line there: the dictionary, or the user's list.
void explain(const std::string& dictionary, const std::vector<tarvo::RecordHit>& hits, bool all) {
    const std::string dictionaryName =
        tarvo::escapeForDisplay(dictionary, tarvo::EscapeStyle::named);
    std::string userName;
    for (const tarvo::RecordHit& hit : hits) {
        if (all || !tarvo::isMarkingRecord(hit.find, hit.replacement)) {
            if (hit.source == tarvo::RecordSource::userWords && userName.empty()) {
                userName = tarvo::escapeForDisplay(userWordsName(), tarvo::EscapeStyle::named);
            }
            std::cerr << (hit.source == tarvo::RecordSource::userWords ? userName : dictionaryName)
                      << ':' << hit.line << ": \""
                      << tarvo::escapeForDisplay(hit.find, tarvo::EscapeStyle::bytes) << "\" -> \""
                      << tarvo::escapeForDisplay(hit.replacement, tarvo::EscapeStyle::bytes)
                      << "\" x" << hit.count << '\n';
        }
    }
}

// The unknown words of the input, most frequent first: "count<TAB>word" a line.
int listUnknown(const std::string& input, const std::string& path,
                const tarvo::TranslationPass& pass) {
    tarvo::Dictionary dictionary;
    try {
        dictionary = tarvo::parseDictionary(tarvo::readWholeFile(tarvo::pathFromUtf8(path)));
    } catch (const tarvo::FileError& error) {
        printError(commandLineText(
            tarvo::Message::dictionaryUnreadable,
            {{"file", path},
             {"reason", tarvo::fileProblemText(error, tarvo::Audience::commandLine)}}));
        return kFailure;
    }
    for (const tarvo::UnknownWord& word :
         tarvo::findUnknownWords(input, dictionary.records, pass.hits)) {
        output.write(std::to_string(word.count()) + '\t' + word.word + '\n');
    }
    return kSuccess;
}

// Tells what went wrong in a pass; false when no translation may be printed.
bool reportPass(const tarvo::TranslationPass& pass, const std::string& path,
                const Listing& listing) {
    if (listing.explain || listing.explainAll) {
        explain(path, pass.hits, listing.explainAll);
    }
    switch (pass.end) {
        case tarvo::PassEnd::complete:
            return true;
        case tarvo::PassEnd::unreadable:
        case tarvo::PassEnd::tooLong:
            printError(
                tarvo::passProblemText(pass, path, tarvo::Audience::commandLine, userWordsName()));
            return false;
        case tarvo::PassEnd::endsInsideRecord:
            printError("warning: " +
                       tarvo::passProblemText(pass, path, tarvo::Audience::commandLine));
            return true;
    }
    return true;
}

// One pass of exactly this file's records, with no automatic swap.
int runDictionary(const std::string& path, const std::string& input, const Options& options) {
    const tarvo::Direction exactlyThisFile{"", path, ""};
    const tarvo::TranslationPass pass = tarvo::translateOnce(
        input, exactlyThisFile,
        [](std::string_view file) { return tarvo::readWholeFile(tarvo::pathFromUtf8(file)); });
    if (!reportPass(pass, path, options.listing)) {
        return kFailure;
    }
    if (options.listing.unknown) {
        return listUnknown(input, path, pass);
    }
    writeTranslation(pass.text, options.haveText);
    return kSuccess;
}

// Checks a dictionary file: one line per finding on standard output, non-zero when any.
int runLint(const std::string& path) {
    std::string bytes;
    try {
        bytes = tarvo::readWholeFile(tarvo::pathFromUtf8(path));
    } catch (const tarvo::FileError& error) {
        printError(tarvo::messageText(
            tarvo::Message::dictionaryUnreadable, tarvo::Audience::commandLine,
            {{"file", path},
             {"reason", tarvo::fileProblemText(error, tarvo::Audience::commandLine)}}));
        return kLintTrouble;
    }
    const tarvo::LintResult result = tarvo::lintDictionary(bytes);
    const std::string name = tarvo::escapeForDisplay(path, tarvo::EscapeStyle::named);
    for (const tarvo::LintFinding& finding : result.findings) {
        output.write(name + ':' + tarvo::formatFinding(finding) + '\n');
    }
    for (const auto& [kind, count] : result.omitted) {
        output.write(name + ": " + tarvo::formatOmitted(kind, count) + '\n');
    }
    if (!result.complete) {
        printError("note: " + commandLineText(tarvo::Message::lintIncomplete, {{"file", path}}));
    }
    return result.findings.empty() ? kSuccess : 1;
}

// The user's word list joins the shipped dictionaries unless asked not to.
tarvo::RecordSupplement userWords(bool wanted) {
    if (!wanted) {
        return {};
    }
    try {
        return tarvo::userWordsSupplement(tarvo::wordListPath());
    } catch (const tarvo::FileError& error) {
        printError("warning: " +
                   commandLineText(tarvo::Message::wordListNotUsed, {{"reason", error.reason()}}));
        return {};
    }
}

// What the word list had to say, each notice once however many passes ran.
void warnOnce(const tarvo::TranslationPass& pass, std::set<std::string>& told) {
    for (const tarvo::Problem& problem : pass.notices) {
        const std::string notice = tarvo::problemText(problem, tarvo::Audience::commandLine);
        if (told.insert(notice).second) {
            printError("warning: " + notice);
        }
    }
}

// The window's Translate command, auto-swap rule and all, on the one copy of the input: on a
// long input, each copy would be a good part of the peak memory.
int runTranslate(const std::string& input, const Options& options) {
    const std::filesystem::path folder = tarvo::programFolder();
    const tarvo::DictionaryLoader dictionaries = tarvo::dictionariesIn(folder);
    const tarvo::RecordSupplement supplement = userWords(!options.noUserWords);
    std::set<std::string> told;
    const tarvo::Direction& start =
        options.to == "indonesia" ? tarvo::kLampungToIndonesian : tarvo::kIndonesianToLampung;
    const tarvo::TranslationReport report =
        tarvo::translateWithAutoSwap(input, start.flag, dictionaries, supplement);
    for (const tarvo::TranslationPass& pass : report.passes) {
        warnOnce(pass, told);
        if (!reportPass(pass, tarvo::utf8FromPath(folder / pass.dictionaryFile), options.listing)) {
            return kFailure;
        }
    }
    const tarvo::TranslationPass& pass = report.passes.back();
    if (report.autoSwapped) {
        printError(commandLineText(tarvo::Message::directionSwapped,
                                   {{"direction", tarvo::directionOf(pass.flag).name}}));
    }
    if (options.listing.unknown) {
        return listUnknown(input, tarvo::utf8FromPath(folder / pass.dictionaryFile), pass);
    }
    writeTranslation(pass.text, options.haveText);
    return kSuccess;
}

void addOptions(CLI::App& app, Options& options) {
    // An empty name would quietly mean something else (the shipped dictionaries, standard
    // input), so it is refused.
    const CLI::Validator fileName(
        [](std::string& name) { return name.empty() ? std::string("an empty file name") : ""; },
        "FILE");
    app.add_option("files", options.files,
                   "Input files, read one after another as one text ('-' is standard input); "
                   "standard input when none")
        ->check(fileName);
    auto* text = app.add_option("-t,--text", options.text,
                                "Translate TEXT instead of reading files or standard input; "
                                "a line end is added behind the translation")
                     ->excludes("files");
    auto* to = app.add_option("--to", options.to,
                              "Starting direction: translate to lampung (default) or to "
                              "indonesia; the text swaps direction once when unchanged")
                   ->check(CLI::IsMember({"lampung", "indonesia"}));
    auto* dictionary =
        app.add_option("--dictionary", options.dictionary,
                       "Apply exactly this dictionary file's records, in order, with no swap")
            ->check(fileName)
            ->excludes(to);
    auto* lint = app.add_option("--lint", options.lint,
                                "Check a dictionary file instead of translating: one line per "
                                "finding, exit status 1 when there are any")
                     ->check(fileName)
                     ->excludes(to)
                     ->excludes(dictionary)
                     ->excludes(text)
                     ->excludes("files");
    auto* explainFlag =
        app.add_flag("--explain{words}", options.explainWhat,
                     "List on standard error each word or phrase record that changed the text, "
                     "by its file and line (your word list's for your own words); "
                     "--explain=all lists the marking records too")
            ->check(CLI::IsMember({"words", "all"}));
    auto* unknownFlag = app.add_flag("--unknown", options.listing.unknown,
                                     "Instead of the translation, list the words no word or phrase "
                                     "record translated, with their counts, most frequent first");
    // Checking a file translates nothing, so there is nothing to explain or list.
    lint->excludes(explainFlag)->excludes(unknownFlag);
    app.add_flag("--no-user-words", options.noUserWords,
                 "Leave out your own word list (" + std::string(tarvo::kWordListFileName) +
                     " in your data folder) and use the shipped dictionaries alone");
    app.set_version_flag("--version", std::string(kName) + " " + TARVO_VERSION);
    app.footer(kExitStatusHelp);
}

int run(int argc, char** argv, bool& lintMode) {
    CLI::App app{
        "Translates Indonesian and Lampung (dialect O) text with the translator's "
        "dictionaries. Reads UTF-8 from the files named, the text given with --text, or "
        "standard input, and writes the translation to standard output.",
        kName};
    Options options;
    addOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // --help or --version, written like any output so that a failure is seen.
        std::ostringstream text;
        const int status = app.exit(request, text);
        output.write(text.str());
        return status;
    } catch (const CLI::ParseError& error) {
        printError(std::string(error.what()) + " (see --help)");
        return kUsageError;
    }
    options.haveText = app.count("--text") > 0;
    options.haveDictionary = app.count("--dictionary") > 0;
    options.haveLint = app.count("--lint") > 0;
    options.listing.explain = options.explainWhat == "words";
    options.listing.explainAll = options.explainWhat == "all";

    if (options.haveLint) {
        lintMode = true;
        return runLint(options.lint);
    }
    std::string input;
    try {
        input = options.haveText ? tarvo::cli::textArgument(std::move(options.text))
                                 : tarvo::cli::readInput(options.files);
    } catch (const std::runtime_error& error) {
        printError(error.what());
        return kFailure;
    }
    if (options.haveDictionary) {
        return runDictionary(options.dictionary, input, options);
    }
    return runTranslate(input, options);
}

}  // namespace

int main(int systemArgc, char** systemArgv) {
    // Before the input is read: the text, its blocks and the translation are the allocations
    // that large pages serve.
    tarvo::useLargeHeapPages();
    tarvo::cli::useByteStandardStreams();
    tarvo::cli::Utf8Arguments arguments(systemArgc, systemArgv);
    int argc = arguments.argc();
    char** argv = arguments.argv();
    tarvo::guardStandardStreams();
    int status = kFailure;
    bool lint = false;
    try {
        status = run(argc, argv, lint);
    } catch (const std::bad_alloc&) {
        printError(commandLineText(tarvo::Message::outOfMemory));
        status = kFailure;
    } catch (const std::exception& error) {
        printError(error.what());
        status = kFailure;
    }
    if (!output.finish()) {
        printError(commandLineText(tarvo::Message::outputNotWritten, {{"reason", output.error()}}));
        if (status == kSuccess || (lint && status == 1)) {
            status = lint ? kLintTrouble : kFailure;
        }
    }
    return status;
}
