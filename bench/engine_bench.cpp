// In-process costs: the engine the program uses against the reference, over the benchmark
// texts and dictionaries (and the shipped dictionaries, on short texts as typed), and the
// dictionary reader's speed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "bench/corpus.h"
#include "core/file_io.h"
#include "engine/dictionary.h"
#include "engine/fast_substitution.h"
#include "engine/substitution.h"
#include "userdata/user_words.h"

namespace {

const std::string& textOf(std::size_t bytes) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(bytes);
    if (it == cache.end()) {
        it = cache.emplace(bytes, tarvo::bench::text(bytes)).first;
    }
    return it->second;
}

const std::string& dictionaryOf(std::size_t records) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(records);
    if (it == cache.end()) {
        it = cache.emplace(records, tarvo::bench::dictionaryFile(records)).first;
    }
    return it->second;
}

const std::vector<tarvo::Record>& recordsOf(std::size_t records) {
    static std::map<std::size_t, std::vector<tarvo::Record>> cache;
    auto it = cache.find(records);
    if (it == cache.end()) {
        it = cache.emplace(records, tarvo::parseDictionary(dictionaryOf(records)).records).first;
    }
    return it->second;
}

enum Engine { kProgram, kReference, kIndexed, kFiltered };

tarvo::Substitution run(Engine engine, const std::string& text,
                        const std::vector<tarvo::Record>& records) {
    const std::size_t limit = tarvo::textLimitFor(text.size());
    switch (engine) {
        case kProgram:
            return tarvo::substitute(text, records);
        case kReference:
            return tarvo::substituteReference(text, records, limit);
        case kIndexed:
            return tarvo::substituteIndexed(text, records, limit);
        case kFiltered:
            return tarvo::substituteFiltered(text, records, limit);
    }
    return {};
}

// Arguments: engine, text bytes, dictionary records.
void BM_Substitute(benchmark::State& state) {
    const auto engine = static_cast<Engine>(state.range(0));
    const std::string& text = textOf(static_cast<std::size_t>(state.range(1)));
    const auto& records = recordsOf(static_cast<std::size_t>(state.range(2)));
    std::size_t hits = 0;
    for (auto _ : state) {
        tarvo::Substitution result = run(engine, text, records);
        hits = result.hits.size();
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["records_hit"] = static_cast<double>(hits);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void engineArguments(benchmark::internal::Benchmark* b) {
    b->ArgNames({"engine", "text", "records"});
    for (long records : {1000, 5000, 20000}) {
        for (long text : {254, 10 * 1024, 100 * 1024, 1024 * 1024}) {
            for (long engine : {kProgram, kReference, kIndexed, kFiltered}) {
                // The reference on 1 MB takes seconds a run: once is enough.
                b->Args({engine, text, records});
            }
        }
    }
}
BENCHMARK(BM_Substitute)->Apply(engineArguments)->Unit(benchmark::kMicrosecond);

// The whole read of a translation: parse the file's bytes, then substitute.
void BM_ParseDictionary(benchmark::State& state) {
    const std::string& bytes = dictionaryOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        tarvo::Dictionary dictionary = tarvo::parseDictionary(bytes);
        benchmark::DoNotOptimize(dictionary.records.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseDictionary)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

std::string shippedBytes(benchmark::State& state) {
    static const std::filesystem::path folder = TARVO_PROGRAM_DIR;
    const char* name = state.range(0) == 0 ? "indonesia0.dic" : "lampung0.dic";
    state.SetLabel(name);
    try {
        return tarvo::readWholeFile(folder / name);
    } catch (const tarvo::FileError& error) {
        state.SkipWithError(error.what());
        return {};
    }
}

// What F5 costs in the window with the shipped dictionaries: read the file, then translate.
// Arguments: file (0 indonesia0.dic, 1 lampung0.dic), engine, text bytes.
void BM_ShippedRead(benchmark::State& state) {
    const std::string bytes = shippedBytes(state);
    const std::string& text = textOf(static_cast<std::size_t>(state.range(2)));
    const auto engine = static_cast<Engine>(state.range(1));
    for (auto _ : state) {
        tarvo::Dictionary dictionary = tarvo::parseDictionary(bytes);
        tarvo::Substitution result = run(engine, text, dictionary.records);
        benchmark::DoNotOptimize(result.text.data());
    }
}

// The engine alone with the shipped dictionaries.
void BM_ShippedEngine(benchmark::State& state) {
    const std::string bytes = shippedBytes(state);
    const tarvo::Dictionary dictionary = tarvo::parseDictionary(bytes);
    const std::string& text = textOf(static_cast<std::size_t>(state.range(2)));
    const auto engine = static_cast<Engine>(state.range(1));
    for (auto _ : state) {
        tarvo::Substitution result = run(engine, text, dictionary.records);
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["records"] = static_cast<double>(dictionary.records.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void shippedArguments(benchmark::internal::Benchmark* b) {
    b->ArgNames({"file", "engine", "text"});
    for (long file : {0, 1}) {
        for (long text : {254, 10 * 1024, 100 * 1024, 1024 * 1024}) {
            for (long engine : {kProgram, kReference, kIndexed, kFiltered}) {
                b->Args({file, engine, text});
            }
        }
    }
}
BENCHMARK(BM_ShippedRead)
    ->ArgNames({"file", "engine", "text"})
    ->Args({0, kProgram, 254})
    ->Args({0, kReference, 254})
    ->Args({1, kProgram, 254})
    ->Args({1, kReference, 254})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedEngine)->Apply(shippedArguments)->Unit(benchmark::kMicrosecond);

// A user's word list of `entries` lines in a file of its own: the words of the benchmark text
// first (so some of them match), then made-up words and, every tenth, a phrase of two.
std::filesystem::path userWordList(std::size_t entries) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tarvo-bench-words-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(entries) + ".tsv");
    std::string list;
    std::size_t made = 0;
    const std::string& text = textOf(254);
    for (std::size_t pos = 0; made < entries && pos < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" ,.\n", pos), text.size());
        if (end - pos > 1 && std::isalpha(static_cast<unsigned char>(text[pos]))) {
            list += text.substr(pos, end - pos) + "\tmine" + std::to_string(made) + "\n";
            ++made;
        }
        pos = end + 1;
    }
    for (std::size_t i = 0; made < entries; ++i, ++made) {
        std::string word = "kw";
        for (std::size_t n = i; n > 0; n /= 26) {
            word += static_cast<char>('a' + n % 26);
        }
        list += word + (i % 10 == 0 ? " lagi" : "") + "\tlw" + word.substr(2) + "\n";
    }
    tarvo::writeFileAtomically(file, list);
    return file;
}

// What F5 costs in the window with a user's word list joined to the shipped dictionary, on a
// text as long as typing allows; 0 entries is the baseline without a list.
// Arguments: entries, whether the list is unchanged since the last translation (1) or was just
// edited (0, so its records are made afresh).
void BM_UserWords(benchmark::State& state) {
    state.SetLabel("indonesia0.dic");
    const std::string bytes = [&] {
        try {
            return tarvo::readWholeFile(std::filesystem::path(TARVO_PROGRAM_DIR) /
                                        "indonesia0.dic");
        } catch (const tarvo::FileError& error) {
            state.SkipWithError(error.what());
            return std::string();
        }
    }();
    const auto entries = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path file = userWordList(entries);
    const std::string& text = textOf(254);
    tarvo::RecordSupplement supplement = tarvo::userWordsSupplement(file);
    std::size_t records = 0;
    for (auto _ : state) {
        if (state.range(1) == 0) {
            supplement = tarvo::userWordsSupplement(file);
        }
        tarvo::Dictionary dictionary = tarvo::parseDictionary(bytes);
        if (entries > 0) {
            supplement(tarvo::kIndonesianToLampung, dictionary.records);
        }
        tarvo::Substitution result = tarvo::substitute(text, dictionary.records);
        records = dictionary.records.size();
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["records"] = static_cast<double>(records);
    std::filesystem::remove(file);
}
BENCHMARK(BM_UserWords)
    ->ArgNames({"entries", "unchanged"})
    ->Args({0, 1})
    ->Args({1000, 1})
    ->Args({3000, 1})
    ->Args({3000, 0})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
