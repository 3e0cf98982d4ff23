#include "app/fast_substitution.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tarvo {
namespace {

// A record that can change the text: one with a find that differs from its replacement. The
// others leave every text as it is and never appear in the hits.
bool canChange(const Record& record) {
    return !record.find.empty() && record.find != record.replacement;
}

// The matches that replaceAll makes: leftmost first, each search resuming behind the match.
std::size_t countMatches(std::string_view text, std::string_view find) {
    std::size_t count = 0;
    for (std::size_t pos = text.find(find); pos != std::string_view::npos;
         pos = text.find(find, pos + find.size())) {
        ++count;
    }
    return count;
}

// The growth rule of replaceAll, so that both engines stop at the same record.
bool exceedsLimit(std::size_t textBytes, std::size_t count, const Record& record,
                  std::size_t limitBytes) {
    if (record.replacement.size() <= record.find.size()) {
        return false;
    }
    std::size_t growth = record.replacement.size() - record.find.size();
    return growth > (limitBytes - std::min(limitBytes, textBytes)) / count;
}

// ---------------------------------------------------------------------------------------------
// Aho-Corasick automaton over the finds of the records that can change a text, as a full
// transition table. Bytes are mapped to classes first (every byte that no find uses shares class
// 0), which keeps a row as short as the dictionary's alphabet.

class FindAutomaton {
public:
    // Entries beyond this would make the table cost more memory than the text is worth; the
    // caller falls back to the filtered engine.
    static constexpr std::size_t kMaxTableEntries = std::size_t{32} << 20;

    // Builds over records[i] for each i in `active` (ascending). Returns false, leaving the
    // automaton unusable, when the table would be too large.
    bool build(std::span<const Record> records, const std::vector<std::uint32_t>& active);

    std::uint32_t step(std::uint32_t state, unsigned char byte) const {
        return next_[std::size_t{state} * classes_ + classOf_[byte]];
    }
    // The first node on the suffix chain of `state` where a find ends, or 0.
    std::uint32_t firstOutput(std::uint32_t state) const { return firstOutput_[state]; }
    // The next node after `node` on its suffix chain where a find ends, or 0.
    std::uint32_t nextOutput(std::uint32_t node) const { return nextOutput_[node]; }
    std::uint32_t length(std::uint32_t node) const { return depth_[node]; }
    // The records (ascending) whose find ends at `node`.
    std::span<const std::uint32_t> recordsAt(std::uint32_t node) const {
        return {recordIds_.data() + recordStart_[node], recordIds_.data() + recordStart_[node + 1]};
    }
    std::size_t longestFind() const { return longest_; }

private:
    std::array<std::uint16_t, 256> classOf_{};
    std::size_t classes_ = 1;
    std::vector<std::uint32_t> next_;
    std::vector<std::uint32_t> depth_;
    std::vector<std::uint32_t> firstOutput_;
    std::vector<std::uint32_t> nextOutput_;
    std::vector<std::uint32_t> recordStart_;
    std::vector<std::uint32_t> recordIds_;
    std::size_t longest_ = 0;
};

bool FindAutomaton::build(std::span<const Record> records,
                          const std::vector<std::uint32_t>& active) {
    std::array<bool, 256> used{};
    std::size_t findBytes = 0;
    for (std::uint32_t i : active) {
        for (char c : records[i].find) {
            used[static_cast<unsigned char>(c)] = true;
        }
        findBytes += records[i].find.size();
        longest_ = std::max(longest_, records[i].find.size());
    }
    classes_ = 1;
    for (std::size_t b = 0; b < 256; ++b) {
        classOf_[b] = used[b] ? static_cast<std::uint16_t>(classes_++) : 0;
    }
    // The trie has at most one node per find byte, plus the root.
    if ((findBytes + 1) > kMaxTableEntries / classes_) {
        return false;
    }

    next_.assign(classes_, 0);
    depth_.assign(1, 0);
    std::vector<std::uint32_t> endNode(active.size());
    for (std::size_t k = 0; k < active.size(); ++k) {
        std::uint32_t node = 0;
        for (char c : records[active[k]].find) {
            std::size_t slot =
                std::size_t{node} * classes_ + classOf_[static_cast<unsigned char>(c)];
            if (next_[slot] == 0) {
                auto created = static_cast<std::uint32_t>(depth_.size());
                next_[slot] = created;
                depth_.push_back(depth_[node] + 1);
                next_.resize(next_.size() + classes_, 0);
            }
            node = next_[slot];
        }
        endNode[k] = node;
    }
    const std::size_t nodes = depth_.size();

    recordStart_.assign(nodes + 1, 0);
    for (std::uint32_t node : endNode) {
        ++recordStart_[node + 1];
    }
    for (std::size_t n = 0; n < nodes; ++n) {
        recordStart_[n + 1] += recordStart_[n];
    }
    recordIds_.resize(active.size());
    {
        std::vector<std::uint32_t> fill(recordStart_.begin(), recordStart_.end() - 1);
        for (std::size_t k = 0; k < active.size(); ++k) {
            recordIds_[fill[endNode[k]]++] = active[k];
        }
    }
    auto endsFind = [&](std::uint32_t node) { return recordStart_[node + 1] > recordStart_[node]; };

    // Breadth first, so that a node's failure target (always shallower) has its row complete
    // before the node's own missing transitions are copied from it.
    std::vector<std::uint32_t> fail(nodes, 0);
    firstOutput_.assign(nodes, 0);
    nextOutput_.assign(nodes, 0);
    std::vector<std::uint32_t> queue;
    queue.reserve(nodes);
    for (std::size_t c = 1; c < classes_; ++c) {
        std::uint32_t child = next_[c];
        if (child != 0) {
            firstOutput_[child] = endsFind(child) ? child : 0;
            queue.push_back(child);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        std::uint32_t node = queue[head];
        std::uint32_t* row = &next_[std::size_t{node} * classes_];
        const std::uint32_t* failRow = &next_[std::size_t{fail[node]} * classes_];
        for (std::size_t c = 1; c < classes_; ++c) {
            std::uint32_t child = row[c];
            if (child == 0) {
                row[c] = failRow[c];
                continue;
            }
            fail[child] = failRow[c];
            nextOutput_[child] = firstOutput_[fail[child]];
            firstOutput_[child] = endsFind(child) ? child : nextOutput_[child];
            queue.push_back(child);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The indexed engine. The text is held in blocks that keep their identity while their contents
// change, so "record r can match starting in block b" stays meaningful as the text is rewritten.
// A byte never moves to another block, which is what makes those marks last.

struct Pos {
    std::uint32_t block = 0;
    std::size_t offset = 0;
    friend bool operator<(const Pos& a, const Pos& b) {
        return a.block != b.block ? a.block < b.block : a.offset < b.offset;
    }
};

class IndexedEngine {
public:
    // Small blocks keep the search and rewrite of a block cheap; the marks per record grow as
    // they shrink.
    IndexedEngine(std::span<const Record> records, const FindAutomaton& automaton,
                  std::string_view text, std::size_t blockBytes);

    Substitution run(std::size_t limitBytes);

private:
    struct Span {
        std::uint32_t block;
        std::size_t offset;
        std::size_t length;
    };
    struct Group {
        std::uint32_t block;
        std::size_t first;  // index of the group's first match in matches_
        std::size_t count;
        bool crosses;  // the last match runs on into later blocks, up to spillEnd
        Pos spillEnd;
    };

    void markAll(std::uint32_t node, std::uint32_t block, std::uint32_t fromRecord);
    void scan(Pos from, Pos to, std::uint32_t fromRecord);
    void rescanAround(std::uint32_t fromRecord);
    std::size_t findMatches(const Record& record, const std::vector<std::uint32_t>& blocks);
    void applyMatches(const Record& record);
    Pos moveBack(Pos p, std::size_t n, Pos floor) const;
    Pos moveForward(Pos p, std::size_t n) const;
    std::string joined() const;

    std::span<const Record> records_;
    const FindAutomaton& automaton_;
    std::vector<std::string> blocks_;
    std::size_t size_ = 0;
    // For each record, the blocks where one of its matches may start (unsorted, may repeat).
    std::vector<std::vector<std::uint32_t>> candidates_;
    std::vector<std::uint32_t> lastMarked_;

    // Scratch, kept between records to avoid reallocating.
    std::vector<std::size_t> matches_;
    std::vector<Group> groups_;
    std::vector<Span> spans_;
    std::vector<std::pair<std::size_t, std::uint32_t>> segments_;
    std::string buffer_;
};

IndexedEngine::IndexedEngine(std::span<const Record> records, const FindAutomaton& automaton,
                             std::string_view text, std::size_t blockBytes)
    : records_(records),
      automaton_(automaton),
      size_(text.size()),
      candidates_(records.size()),
      lastMarked_(records.size(), std::numeric_limits<std::uint32_t>::max()) {
    blockBytes = std::max<std::size_t>(blockBytes, 1);
    blocks_.reserve(text.size() / blockBytes + 1);
    for (std::size_t at = 0; at < text.size(); at += blockBytes) {
        blocks_.emplace_back(text.substr(at, blockBytes));
    }
    if (blocks_.empty()) {
        blocks_.emplace_back();
    }
}

void IndexedEngine::markAll(std::uint32_t node, std::uint32_t block, std::uint32_t fromRecord) {
    std::span<const std::uint32_t> ids = automaton_.recordsAt(node);
    for (auto it = ids.rbegin(); it != ids.rend() && *it >= fromRecord; ++it) {
        if (lastMarked_[*it] != block) {
            lastMarked_[*it] = block;
            candidates_[*it].push_back(block);
        }
    }
}

// Marks, for every record from `fromRecord` on, the block where each of its finds that lies
// wholly inside [from, to) starts.
void IndexedEngine::scan(Pos from, Pos to, std::uint32_t fromRecord) {
    segments_.clear();
    std::uint32_t state = 0;
    std::size_t windowAt = 0;
    for (std::uint32_t b = from.block; b <= to.block && b < blocks_.size(); ++b) {
        const std::string& block = blocks_[b];
        std::size_t lo = b == from.block ? from.offset : 0;
        std::size_t hi = b == to.block ? to.offset : block.size();
        if (lo >= hi) {
            continue;
        }
        segments_.emplace_back(windowAt, b);
        const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
        for (std::size_t i = lo; i < hi; ++i) {
            state = automaton_.step(state, bytes[i]);
            std::uint32_t node = automaton_.firstOutput(state);
            if (node == 0) {
                continue;
            }
            std::size_t end = windowAt + (i - lo) + 1;
            for (; node != 0; node = automaton_.nextOutput(node)) {
                std::size_t start = end - automaton_.length(node);
                std::size_t seg = segments_.size() - 1;
                while (segments_[seg].first > start) {
                    --seg;
                }
                markAll(node, segments_[seg].second, fromRecord);
            }
        }
        windowAt += hi - lo;
    }
}

Pos IndexedEngine::moveBack(Pos p, std::size_t n, Pos floor) const {
    if (!(floor < p)) {
        return floor;
    }
    for (;;) {
        std::size_t lowest = p.block == floor.block ? floor.offset : 0;
        if (p.offset >= lowest + n) {
            p.offset -= n;
            return p;
        }
        if (p.block == floor.block) {
            p.offset = lowest;
            return p;
        }
        n -= p.offset;
        --p.block;
        p.offset = blocks_[p.block].size();
    }
}

Pos IndexedEngine::moveForward(Pos p, std::size_t n) const {
    for (;;) {
        std::size_t room = blocks_[p.block].size() - p.offset;
        if (room >= n || p.block + 1 == blocks_.size()) {
            p.offset += std::min(room, n);
            return p;
        }
        n -= room;
        ++p.block;
        p.offset = 0;
    }
}

// A find that occurs after a rewrite but did not occur at the same bytes before it must overlap
// a replaced span or straddle one of its ends, so it lies within one find length of the span.
void IndexedEngine::rescanAround(std::uint32_t fromRecord) {
    const std::size_t margin = automaton_.longestFind() - 1;
    bool open = false;
    Pos from;
    Pos to;
    for (const Span& span : spans_) {
        Pos start = moveBack({span.block, span.offset}, margin, to);
        Pos end = moveForward({span.block, span.offset + span.length}, margin);
        if (open && !(to < start)) {
            to = std::max(to, end);
            continue;
        }
        if (open) {
            scan(from, to, fromRecord);
        }
        open = true;
        from = start;
        to = end;
    }
    if (open) {
        scan(from, to, fromRecord);
    }
}

// Collects the record's matches, as replaceAll would make them over the joined blocks, into
// matches_ and groups_ (offsets in the blocks as they are now). Returns their number.
std::size_t IndexedEngine::findMatches(const Record& record,
                                       const std::vector<std::uint32_t>& blocks) {
    const std::string_view find = record.find;
    const std::size_t m = find.size();
    matches_.clear();
    groups_.clear();
    Pos allowed;  // no match may start before this: the end of a match that crossed blocks
    for (std::uint32_t b : blocks) {
        if (b < allowed.block) {
            continue;
        }
        std::string_view block = blocks_[b];
        std::size_t pos = b == allowed.block ? allowed.offset : 0;
        Group group{b, matches_.size(), 0, false, {}};
        for (std::size_t at = block.find(find, pos); at != std::string_view::npos;
             at = block.find(find, pos)) {
            matches_.push_back(at);
            pos = at + m;
        }
        // A match that starts here and ends in a later block.
        std::size_t firstCrossing = block.size() >= m ? block.size() - m + 1 : 0;
        std::size_t q = std::max(pos, firstCrossing);
        if (m > 1 && q < block.size()) {
            // The tail of this block and the m - 1 bytes that follow it.
            const std::size_t need = (block.size() - q) + (m - 1);
            buffer_.assign(block.substr(q));
            for (std::uint32_t n = b + 1; n < blocks_.size() && buffer_.size() < need; ++n) {
                buffer_.append(blocks_[n], 0, need - buffer_.size());
            }
            std::size_t at = buffer_.find(find);
            if (at != std::string::npos && q + at < block.size()) {
                std::size_t start = q + at;
                matches_.push_back(start);
                std::size_t rest = start + m - block.size();
                std::uint32_t n = b + 1;
                while (rest > blocks_[n].size()) {
                    rest -= blocks_[n].size();
                    ++n;
                }
                allowed = {n, rest};
                group.crosses = true;
                group.spillEnd = allowed;
            }
        }
        group.count = matches_.size() - group.first;
        if (group.count > 0) {
            groups_.push_back(group);
        }
    }
    return matches_.size();
}

// Rewrites the blocks holding the matches found, noting each replaced span for the rescan.
void IndexedEngine::applyMatches(const Record& record) {
    const std::string& replacement = record.replacement;
    const std::size_t m = record.find.size();
    spans_.clear();
    // The front of this block belongs to a match that started in an earlier block.
    bool pending = false;
    Pos erase;
    std::string out;
    for (const Group& group : groups_) {
        std::string& block = blocks_[group.block];
        std::size_t prev = 0;
        if (pending && erase.block < group.block) {
            blocks_[erase.block].erase(0, erase.offset);
            pending = false;
        } else if (pending && erase.block == group.block) {
            prev = erase.offset;
            pending = false;
        }
        out.clear();
        out.reserve(block.size() + group.count * replacement.size());
        for (std::size_t k = 0; k < group.count; ++k) {
            std::size_t at = matches_[group.first + k];
            out.append(block, prev, at - prev);
            spans_.push_back({group.block, out.size(), replacement.size()});
            out.append(replacement);
            prev = at + m;
        }
        if (group.crosses) {
            for (std::uint32_t n = group.block + 1; n < group.spillEnd.block; ++n) {
                blocks_[n].clear();
            }
            pending = true;
            erase = group.spillEnd;
        } else {
            out.append(block, prev, std::string::npos);
        }
        block.swap(out);
    }
    if (pending) {
        blocks_[erase.block].erase(0, erase.offset);
    }
}

std::string IndexedEngine::joined() const {
    std::string text;
    text.reserve(size_);
    for (const std::string& block : blocks_) {
        text += block;
    }
    return text;
}

Substitution IndexedEngine::run(std::size_t limitBytes) {
    Substitution result;
    scan({0, 0}, {static_cast<std::uint32_t>(blocks_.size() - 1), blocks_.back().size()}, 0);
    std::vector<std::uint32_t> blocks;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& record = records_[i];
        if (candidates_[i].empty()) {
            continue;
        }
        blocks = std::move(candidates_[i]);
        candidates_[i] = {};
        std::sort(blocks.begin(), blocks.end());
        blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
        std::size_t count = findMatches(record, blocks);
        if (count == 0) {
            continue;
        }
        if (exceedsLimit(size_, count, record, limitBytes)) {
            result.stoppedAtLine = record.line;
            break;
        }
        applyMatches(record);
        size_ = size_ - count * record.find.size() + count * record.replacement.size();
        result.hits.push_back({record.line, record.find, record.replacement, count});
        if (i + 1 < records_.size()) {
            rescanAround(static_cast<std::uint32_t>(i + 1));
        }
    }
    result.text = joined();
    return result;
}

// ---------------------------------------------------------------------------------------------
// The filtered engine's view of which bytes and byte pairs a text holds. It only ever gains
// members, so after a rewrite it may hold pairs the text lost: a superset is still exact, as it
// only decides which records are worth a search.

class BytePairs {
public:
    explicit BytePairs(std::string_view text) { add(text); }

    void add(std::string_view text) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        for (std::size_t i = 0; i < text.size(); ++i) {
            single_.set(bytes[i]);
            if (i + 1 < text.size()) {
                pairs_->set(pairIndex(bytes + i));
            }
        }
    }

    bool mayHold(std::string_view find) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(find.data());
        if (find.size() == 1) {
            return single_.test(bytes[0]);
        }
        std::size_t last = find.size() - 2;
        return pairs_->test(pairIndex(bytes)) && pairs_->test(pairIndex(bytes + last)) &&
               pairs_->test(pairIndex(bytes + last / 2));
    }

private:
    static std::size_t pairIndex(const unsigned char* at) {
        return (std::size_t{at[0]} << 8) | at[1];
    }

    std::bitset<256> single_;
    std::unique_ptr<std::bitset<65536>> pairs_ = std::make_unique<std::bitset<65536>>();
};

}  // namespace

Substitution substituteFiltered(std::string_view text, std::span<const Record> records,
                                std::size_t limitBytes) {
    Substitution result;
    result.text = std::string(text);
    BytePairs present(text);
    std::string out;
    for (const Record& record : records) {
        if (!canChange(record) || !present.mayHold(record.find)) {
            continue;
        }
        const std::string& find = record.find;
        std::size_t count = countMatches(result.text, find);
        if (count == 0) {
            continue;
        }
        if (exceedsLimit(result.text.size(), count, record, limitBytes)) {
            result.stoppedAtLine = record.line;
            break;
        }
        out.clear();
        out.reserve(result.text.size() - count * find.size() + count * record.replacement.size());
        std::size_t from = 0;
        for (std::size_t at = result.text.find(find); at != std::string::npos;
             at = result.text.find(find, from)) {
            out.append(result.text, from, at - from);
            out.append(record.replacement);
            from = at + find.size();
        }
        out.append(result.text, from, std::string::npos);
        result.text.swap(out);
        present.add(result.text);
        result.hits.push_back({record.line, find, record.replacement, count});
    }
    return result;
}

Substitution substituteIndexed(std::string_view text, std::span<const Record> records,
                               std::size_t limitBytes, std::size_t blockBytes) {
    std::vector<std::uint32_t> active;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (canChange(records[i])) {
            active.push_back(static_cast<std::uint32_t>(i));
        }
    }
    if (active.empty()) {
        return {std::string(text), {}, std::nullopt};
    }
    FindAutomaton automaton;
    if (!automaton.build(records, active)) {
        return substituteFiltered(text, records, limitBytes);
    }
    IndexedEngine engine(records, automaton, text, blockBytes);
    return engine.run(limitBytes);
}

bool preferIndexed(std::size_t textBytes, std::span<const Record> records) {
    // Measured on Indonesian-like dictionaries: the automaton pays for itself once the text
    // outgrows a few kilobytes, whatever the number of records.
    (void)records;
    return textBytes >= 4096;
}

}  // namespace tarvo
