#include "engine/fast_substitution.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/byte_search.h"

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
    for (std::size_t pos = findBytes(text, find); pos != std::string_view::npos;
         pos = findBytes(text, find, pos + find.size())) {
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

// Rewrites the `count` matches of the record's find in `text`, leftmost first, building the new
// text in `out` (kept between calls for its memory); notes in `inserted`, when given, where each
// replacement starts in the new text.
void rewriteMatches(std::string& text, const Record& record, std::size_t count, std::string& out,
                    std::vector<std::size_t>* inserted) {
    const std::string& find = record.find;
    out.clear();
    out.reserve(text.size() - count * find.size() + count * record.replacement.size());
    std::size_t from = 0;
    for (std::size_t at = findBytes(text, find); at != std::string::npos;
         at = findBytes(text, find, from)) {
        out.append(text, from, at - from);
        if (inserted != nullptr) {
            inserted->push_back(out.size());
        }
        out.append(record.replacement);
        from = at + find.size();
    }
    out.append(text, from, std::string::npos);
    text.swap(out);
}

// ---------------------------------------------------------------------------------------------
// Aho-Corasick automaton over the finds of the records that can change a text. Nodes are
// numbered breadth first, so a node's children are consecutive and the shallow nodes come
// first. Those shallow nodes, where a scan of ordinary text spends most of its steps, get full
// transition rows over byte classes (every byte that no find uses shares class 0); deeper nodes
// keep only their children and fall back along failure links. That keeps the automaton a few
// bytes per find byte and its rows within half a megabyte, which matters more than the table
// lookups it saves: it is built afresh for every translation, and a larger table only waits longer
// on the memory behind the caches.

class FindAutomaton {
public:
    // Builds over records[i] for each i in `active` (ascending).
    void build(std::span<const Record> records, const std::vector<std::uint32_t>& active);

    // A scan carries a state: a node with, in its top bit, whether a find ends on the node's
    // suffix chain. Most steps end where nothing does, and the bit spares them a second lookup,
    // in the nodes, at a place unrelated to the first.
    static constexpr std::uint32_t kHasOutput = std::uint32_t{1} << 31;

    std::uint32_t step(std::uint32_t state, unsigned char byte) const {
        state &= ~kHasOutput;
        for (;;) {
            if (state < denseNodes_) {
                return rows_[std::size_t{state} * classes_ + classOf_[byte]];
            }
            const Node& node = nodes_[state];
            const std::uint32_t end = node.childStart + node.childCount;
            for (std::uint32_t child = node.childStart; child < end; ++child) {
                if (nodes_[child].label == byte) {
                    return withOutputBit(child);
                }
            }
            state = node.fail;
        }
    }
    // The first node on the suffix chain of `state` where a find ends, or 0.
    std::uint32_t firstOutput(std::uint32_t state) const {
        return (state & kHasOutput) != 0 ? nodes_[state & ~kHasOutput].firstOutput : 0;
    }
    // The next node after `node` on its suffix chain where a find ends, or 0.
    std::uint32_t nextOutput(std::uint32_t node) const { return nextOutput_[node]; }
    std::uint32_t length(std::uint32_t state) const { return depth_[state & ~kHasOutput]; }
    // The records (ascending) whose find ends at `node`.
    std::span<const std::uint32_t> recordsAt(std::uint32_t node) const {
        return {recordIds_.data() + recordStart_[node], recordIds_.data() + recordStart_[node + 1]};
    }
    // Whether the find of a record from `fromRecord` on holds byte `a` followed by byte `b`. A
    // find that runs across the place where two bytes meet holds them side by side, so where
    // no find left does, nothing can newly match across that end of a rewritten span.
    bool pairInFindFrom(unsigned char a, unsigned char b, std::uint32_t fromRecord) const {
        return lastWithPair_[classOf_[a] * classes_ + classOf_[b]] > fromRecord;
    }

private:
    std::uint32_t withOutputBit(std::uint32_t node) const {
        return nodes_[node].firstOutput != 0 ? node | kHasOutput : node;
    }

    // What a scan step reads of a node, in one place.
    struct Node {
        std::uint32_t childStart = 0;
        std::uint16_t childCount = 0;
        unsigned char label = 0;  // the byte on the edge into the node
        std::uint32_t fail = 0;
        std::uint32_t firstOutput = 0;
    };

    std::array<std::uint16_t, 256> classOf_{};
    std::size_t classes_ = 1;
    std::uint32_t denseNodes_ = 0;
    std::vector<std::uint32_t> rows_;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> depth_;
    std::vector<std::uint32_t> nextOutput_;
    std::vector<std::uint32_t> recordStart_;
    std::vector<std::uint32_t> recordIds_;
    // By pair of byte classes: one more than the last record whose find holds the pair, or 0.
    std::vector<std::uint32_t> lastWithPair_;
};

void FindAutomaton::build(std::span<const Record> records,
                          const std::vector<std::uint32_t>& active) {
    // A plain trie first, children as linked lists; the root's children by byte.
    std::vector<std::uint32_t> firstChild(1, 0);
    std::vector<std::uint32_t> sibling(1, 0);
    std::vector<unsigned char> byteOf(1, 0);
    std::array<std::uint32_t, 256> rootChild{};
    std::vector<std::uint32_t> endOf(active.size());
    std::array<bool, 256> used{};
    for (std::size_t k = 0; k < active.size(); ++k) {
        const std::string& find = records[active[k]].find;
        std::uint32_t node = 0;
        for (char c : find) {
            const auto byte = static_cast<unsigned char>(c);
            used[byte] = true;
            std::uint32_t child = node == 0 ? rootChild[byte] : firstChild[node];
            if (node != 0) {
                while (child != 0 && byteOf[child] != byte) {
                    child = sibling[child];
                }
            }
            if (child == 0) {
                child = static_cast<std::uint32_t>(byteOf.size());
                byteOf.push_back(byte);
                firstChild.push_back(0);
                sibling.push_back(node == 0 ? 0 : firstChild[node]);
                if (node == 0) {
                    rootChild[byte] = child;
                } else {
                    firstChild[node] = child;
                }
            }
            node = child;
        }
        endOf[k] = node;
    }
    const std::size_t nodes = byteOf.size();

    // Breadth-first numbering; `order` maps new numbers to trie nodes.
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> renumbered(nodes, 0);
    order.reserve(nodes);
    order.push_back(0);
    nodes_.assign(nodes, Node{});
    depth_.assign(nodes, 0);
    std::vector<std::uint32_t> parent(nodes, 0);
    for (std::size_t head = 0; head < order.size(); ++head) {
        const std::uint32_t old = order[head];
        const auto id = static_cast<std::uint32_t>(head);
        nodes_[id].childStart = static_cast<std::uint32_t>(order.size());
        auto take = [&](std::uint32_t child) {
            const auto childId = static_cast<std::uint32_t>(order.size());
            renumbered[child] = childId;
            order.push_back(child);
            nodes_[childId].label = byteOf[child];
            depth_[childId] = depth_[id] + 1;
            parent[childId] = id;
        };
        if (old == 0) {
            for (std::uint32_t child : rootChild) {
                if (child != 0) {
                    take(child);
                }
            }
        } else {
            for (std::uint32_t child = firstChild[old]; child != 0; child = sibling[child]) {
                take(child);
            }
        }
        nodes_[id].childCount = static_cast<std::uint16_t>(order.size() - nodes_[id].childStart);
    }
    std::array<std::uint32_t, 256> rootNext{};
    for (std::uint32_t id = 1; id <= nodes_[0].childCount; ++id) {
        rootNext[nodes_[id].label] = id;
    }

    recordStart_.assign(nodes + 1, 0);
    for (std::uint32_t node : endOf) {
        ++recordStart_[renumbered[node] + 1];
    }
    for (std::size_t n = 0; n < nodes; ++n) {
        recordStart_[n + 1] += recordStart_[n];
    }
    recordIds_.resize(active.size());
    {
        std::vector<std::uint32_t> fill(recordStart_.begin(), recordStart_.end() - 1);
        for (std::size_t k = 0; k < active.size(); ++k) {
            recordIds_[fill[renumbered[endOf[k]]]++] = active[k];
        }
    }

    // Failure links and output chains, breadth first: a node's failure target is shallower,
    // so it is complete by the time the node needs it.
    auto childOf = [&](std::uint32_t node, unsigned char byte) -> std::uint32_t {
        if (node == 0) {
            return rootNext[byte];
        }
        const std::uint32_t end = nodes_[node].childStart + nodes_[node].childCount;
        for (std::uint32_t child = nodes_[node].childStart; child < end; ++child) {
            if (nodes_[child].label == byte) {
                return child;
            }
        }
        return 0;
    };
    nextOutput_.assign(nodes, 0);
    for (std::uint32_t id = 1; id < nodes; ++id) {
        Node& node = nodes_[id];
        if (parent[id] != 0) {
            std::uint32_t x = nodes_[parent[id]].fail;
            for (;;) {
                std::uint32_t next = childOf(x, node.label);
                if (next != 0 || x == 0) {
                    node.fail = next;
                    break;
                }
                x = nodes_[x].fail;
            }
        }
        nextOutput_[id] = nodes_[node.fail].firstOutput;
        node.firstOutput = recordStart_[id + 1] > recordStart_[id] ? id : nextOutput_[id];
    }

    // Full rows for the shallowest nodes, as many as fit the table.
    classes_ = 1;
    for (std::size_t b = 0; b < 256; ++b) {
        classOf_[b] = used[b] ? static_cast<std::uint16_t>(classes_++) : 0;
    }
    // Class 0 holds only bytes that no find uses, so its pairs stay 0.
    lastWithPair_.assign(classes_ * classes_, 0);
    for (std::uint32_t record : active) {
        const std::string& find = records[record].find;
        for (std::size_t i = 1; i < find.size(); ++i) {
            lastWithPair_[classOf_[static_cast<unsigned char>(find[i - 1])] * classes_ +
                          classOf_[static_cast<unsigned char>(find[i])]] = record + 1;
        }
    }
    // Breadth-first numbering puts every node's failure target before it, so any leading run
    // of nodes can have rows, not just whole levels.
    constexpr std::size_t kRowEntries = std::size_t{1} << 17;
    denseNodes_ = static_cast<std::uint32_t>(
        std::clamp<std::size_t>(kRowEntries / classes_, 1, nodes_.size()));
    rows_.assign(std::size_t{denseNodes_} * classes_, 0);
    for (std::uint32_t id = 0; id < denseNodes_; ++id) {
        std::uint32_t* row = &rows_[std::size_t{id} * classes_];
        if (id != 0) {
            std::copy_n(&rows_[std::size_t{nodes_[id].fail} * classes_], classes_, row);
        }
        const std::uint32_t end = nodes_[id].childStart + nodes_[id].childCount;
        for (std::uint32_t child = nodes_[id].childStart; child < end; ++child) {
            row[classOf_[nodes_[child].label]] = withOutputBit(child);
        }
    }
}

// Sorts a list of block numbers and drops its repeats. The lists are made by scans that run in
// text order, so they are a few ascending runs one after another: merging those runs costs far
// less than sorting, and a list that is one run already costs a single look.
void sortBlocks(std::vector<std::uint32_t>& list) {
    constexpr std::size_t kMostRuns = 8;
    std::array<std::size_t, kMostRuns> ends{};
    std::size_t runs = 0;
    for (std::size_t k = 1; k <= list.size(); ++k) {
        if (k == list.size() || list[k] < list[k - 1]) {
            if (runs == kMostRuns) {
                runs = kMostRuns + 1;
                break;
            }
            ends[runs++] = k;
        }
    }
    if (runs > kMostRuns) {
        std::sort(list.begin(), list.end());
    } else {
        for (std::size_t r = 1; r < runs; ++r) {
            std::inplace_merge(list.begin(),
                               list.begin() + static_cast<std::ptrdiff_t>(ends[r - 1]),
                               list.begin() + static_cast<std::ptrdiff_t>(ends[r]));
        }
    }
    list.erase(std::unique(list.begin(), list.end()), list.end());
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
                  std::string_view text, std::size_t blockBytes, std::size_t keptMatches);

    Substitution run(std::size_t limitBytes);

private:
    struct Span {
        std::uint32_t block;
        std::size_t offset;
        std::size_t length;
    };
    // The matches of one record in one block.
    struct Group {
        std::uint32_t block;
        std::size_t from;   // where the search in the block started
        std::size_t first;  // index of the group's first match in matches_
        std::size_t count;  // matches that end inside the block
        bool kept;          // matches_ holds them all; otherwise they are searched for again
        bool crosses;       // one more match, at crossAt, runs on into later blocks to spillEnd
        std::size_t crossAt;
        Pos spillEnd;
    };

    void markAll(std::uint32_t node, std::uint32_t block, std::uint32_t fromRecord);
    void markAt(std::uint32_t node, std::size_t start, std::uint32_t fromRecord);
    void scan(Pos from, Pos to, std::uint32_t fromRecord);
    void rescanAround(std::uint32_t fromRecord);
    bool denseRewrite(std::uint32_t index, std::size_t count) const;
    void markDirty(std::uint32_t fromRecord);
    void cleanDirty(std::uint32_t fromRecord);
    std::size_t findMatches(const Record& record, const std::vector<std::uint32_t>& blocks);
    std::optional<Pos> continuation(std::uint32_t from, std::string_view rest) const;
    void applyMatches(const Record& record, bool noteSpans);
    Pos moveBack(Pos p, std::size_t n, Pos floor) const;
    Pos moveForward(Pos p, std::size_t n) const;
    void addCandidate(std::uint32_t record, std::uint32_t block);
    std::size_t marginFrom(std::uint32_t record) const;
    bool mayCross(Pos p, std::uint32_t fromRecord) const;
    std::string takeText();

    std::span<const Record> records_;
    const FindAutomaton& automaton_;
    std::vector<std::string> blocks_;
    std::size_t size_ = 0;
    // For each record, the blocks where one of its matches may start (unsorted, may repeat).
    std::vector<std::vector<std::uint32_t>> candidates_;
    std::vector<std::uint32_t> lastMarked_;
    // longestFrom_[r]: the longest find among the records from r on that can change the text.
    std::vector<std::size_t> longestFrom_;
    // Blocks where a find may start that no mark records: every record searches them until
    // they are scanned again. A record that rewrites the text densely leaves its blocks dirty
    // instead of scanning them at once, since the records after it often rewrite them again
    // (a dictionary that first rewrites every letter, say).
    std::vector<std::uint8_t> dirty_;
    std::vector<std::uint32_t> dirtyBlocks_;
    std::size_t searchesOfDirty_ = 0;

    // Scratch, kept between records to avoid reallocating. At most keptMatches_ match offsets
    // are kept, so that a record matching nearly every byte of a long text costs no memory in
    // proportion to it.
    std::size_t keptMatches_;
    std::vector<std::size_t> matches_;
    std::vector<Group> groups_;
    std::vector<Span> spans_;
    std::vector<std::pair<std::size_t, std::uint32_t>> segments_;
    std::string scratch_;
};

IndexedEngine::IndexedEngine(std::span<const Record> records, const FindAutomaton& automaton,
                             std::string_view text, std::size_t blockBytes, std::size_t keptMatches)
    : records_(records),
      automaton_(automaton),
      size_(text.size()),
      candidates_(records.size()),
      lastMarked_(records.size(), std::numeric_limits<std::uint32_t>::max()),
      longestFrom_(records.size() + 1, 0),
      keptMatches_(keptMatches) {
    for (std::size_t r = records.size(); r-- > 0;) {
        longestFrom_[r] =
            std::max(longestFrom_[r + 1], canChange(records[r]) ? records[r].find.size() : 0);
    }
    blockBytes = std::max<std::size_t>(blockBytes, 1);
    blocks_.reserve(text.size() / blockBytes + 1);
    for (std::size_t at = 0; at < text.size(); at += blockBytes) {
        blocks_.emplace_back(text.substr(at, blockBytes));
    }
    if (blocks_.empty()) {
        blocks_.emplace_back();
    }
    dirty_.assign(blocks_.size(), 0);
}

void IndexedEngine::markAll(std::uint32_t node, std::uint32_t block, std::uint32_t fromRecord) {
    std::span<const std::uint32_t> ids = automaton_.recordsAt(node);
    for (auto it = ids.rbegin(); it != ids.rend() && *it >= fromRecord; ++it) {
        if (lastMarked_[*it] != block) {
            lastMarked_[*it] = block;
            addCandidate(*it, block);
        }
    }
}

// Every rescan marks its blocks again for the records further down, so a record near the end of
// a long dictionary collects the same blocks many times over. A list that is full first drops
// its repeats, and grows only when that frees too little: it stays within twice the number of
// distinct blocks it names.
void IndexedEngine::addCandidate(std::uint32_t record, std::uint32_t block) {
    std::vector<std::uint32_t>& list = candidates_[record];
    constexpr std::size_t kSmall = 32;
    if (list.size() == list.capacity() && list.size() >= kSmall) {
        sortBlocks(list);
        if (list.size() > list.capacity() / 2) {
            list.reserve(list.size() * 2);
        }
    }
    list.push_back(block);
}

// How far before a changed byte a find that only the records from `record` on look for can
// start. Dictionaries list their long phrases first, so once those are past, the rescans need
// only reach back as far as the longest word that is left.
std::size_t IndexedEngine::marginFrom(std::uint32_t record) const {
    const std::size_t longest = longestFrom_[record];
    return longest == 0 ? 0 : longest - 1;
}

// Marks the find ending at `node` for the block holding window offset `start` of the scan.
void IndexedEngine::markAt(std::uint32_t node, std::size_t start, std::uint32_t fromRecord) {
    std::size_t seg = segments_.size() - 1;
    while (segments_[seg].first > start) {
        --seg;
    }
    markAll(node, segments_[seg].second, fromRecord);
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
                markAt(node, end - automaton_.length(node), fromRecord);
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

// Whether a find of the records from `fromRecord` on could run across `p`: it would hold the
// bytes on either side of it, side by side.
bool IndexedEngine::mayCross(Pos p, std::uint32_t fromRecord) const {
    const std::string& here = blocks_[p.block];
    if (p.offset > 0 && p.offset < here.size()) {
        return automaton_.pairInFindFrom(static_cast<unsigned char>(here[p.offset - 1]),
                                         static_cast<unsigned char>(here[p.offset]), fromRecord);
    }
    // At either end of a block, where the neighbour may lie past empty blocks.
    std::optional<unsigned char> before;
    for (Pos q = p;; --q.block) {
        if (q.offset > 0) {
            before = static_cast<unsigned char>(blocks_[q.block][q.offset - 1]);
            break;
        }
        if (q.block == 0) {
            return false;
        }
        q.offset = blocks_[q.block - 1].size();
    }
    for (Pos q = p; q.block < blocks_.size(); ++q.block, q.offset = 0) {
        if (q.offset < blocks_[q.block].size()) {
            return automaton_.pairInFindFrom(
                *before, static_cast<unsigned char>(blocks_[q.block][q.offset]), fromRecord);
        }
    }
    return false;
}

// A find that occurs after a rewrite but did not occur at the same bytes before it overlaps a
// replaced span or straddles one of its ends. Each run of the automaton starts one find length
// before a span (or at it, when no find can run across its start), marks only such finds, and
// stops once no find that began before the end of the spans it has passed can still be
// completing.
void IndexedEngine::rescanAround(std::uint32_t fromRecord) {
    if (longestFrom_[fromRecord] == 0) {
        return;
    }
    const std::size_t margin = marginFrom(fromRecord);
    const std::size_t spans = spans_.size();
    // Spans come in text order, so no run needs to start before the previous one did.
    Pos floor;
    for (std::size_t next = 0; next < spans;) {
        const Pos spanStart{spans_[next].block, spans_[next].offset};
        const Pos start = moveBack(spanStart, mayCross(spanStart, fromRecord) ? margin : 0, floor);
        floor = start;
        std::uint32_t state = 0;
        std::size_t started = next;  // spans_[next, started) begin before the current byte
        std::size_t spanEnd = 0;     // window offset where the last of them ends
        std::size_t windowAt = 0;
        bool stopped = false;
        segments_.clear();
        for (std::uint32_t b = start.block; b < blocks_.size() && !stopped; ++b) {
            const std::string& block = blocks_[b];
            const std::size_t lo = b == start.block ? start.offset : 0;
            const std::size_t size = block.size();
            if (lo < size) {
                segments_.emplace_back(windowAt, b);
            }
            const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
            // The bytes run in stretches between span starts, so the per-byte loops need not
            // look at the spans.
            for (std::size_t i = lo; i < size && !stopped;) {
                while (started < spans &&
                       (spans_[started].block < b ||
                        (spans_[started].block == b && spans_[started].offset <= i))) {
                    const std::size_t at = spans_[started].block < b
                                               ? windowAt
                                               : windowAt + spans_[started].offset - lo;
                    spanEnd = at + spans_[started].length;
                    ++started;
                }
                const std::size_t stretchEnd =
                    started < spans && spans_[started].block == b ? spans_[started].offset : size;
                if (started == next) {
                    // Before the first span: only the automaton's state matters.
                    for (; i < stretchEnd; ++i) {
                        state = automaton_.step(state, bytes[i]);
                    }
                    continue;
                }
                const std::size_t base = windowAt - lo;  // window offset of the block's byte 0
                for (; i < stretchEnd; ++i) {
                    state = automaton_.step(state, bytes[i]);
                    const std::size_t end = base + i + 1;
                    for (std::uint32_t node = automaton_.firstOutput(state); node != 0;
                         node = automaton_.nextOutput(node)) {
                        const std::size_t findStart = end - automaton_.length(node);
                        if (findStart < spanEnd) {
                            markAt(node, findStart, fromRecord);
                        }
                    }
                    // Every find that began before spanEnd has ended, is longer than any that
                    // the records left look for, or would run across spanEnd where none can.
                    if (end >= spanEnd &&
                        (end - spanEnd >= margin || end - automaton_.length(state) >= spanEnd ||
                         (end == spanEnd && !mayCross({b, i + 1}, fromRecord)))) {
                        stopped = true;
                        break;
                    }
                }
            }
            windowAt += size - std::min(lo, size);
        }
        next = std::max(started, next + 1);
    }
}

// Scanning around the spans costs about as much as scanning whole blocks once the spans lie
// closer together than a find's length.
bool IndexedEngine::denseRewrite(std::uint32_t index, std::size_t count) const {
    const Record& record = records_[index];
    const std::size_t margin = marginFrom(index + 1);
    const std::size_t windows = count * (record.replacement.size() + margin);
    std::size_t touched = 0;
    for (const Group& group : groups_) {
        touched += blocks_[group.block].size();
    }
    return windows > touched;
}

// A find that is new after the rewrite starts less than one find length before the end of a
// replaced span, or inside it.
void IndexedEngine::markDirty(std::uint32_t fromRecord) {
    // Later records look for no longer finds than these, so the blocks marked stay enough.
    const std::size_t margin = marginFrom(fromRecord);
    Pos floor;
    for (const Group& group : groups_) {
        // Every replaced span lies in the block where its match started.
        Pos start = moveBack({group.block, 0}, margin, floor);
        for (std::uint32_t b = start.block; b <= group.block; ++b) {
            if (!dirty_[b]) {
                dirty_[b] = 1;
                dirtyBlocks_.push_back(b);
            }
        }
        floor = {group.block, 0};
    }
    searchesOfDirty_ = 0;
}

void IndexedEngine::cleanDirty(std::uint32_t fromRecord) {
    const std::size_t margin = marginFrom(fromRecord);
    std::sort(dirtyBlocks_.begin(), dirtyBlocks_.end());
    for (std::size_t k = 0; k < dirtyBlocks_.size();) {
        std::uint32_t first = dirtyBlocks_[k];
        std::uint32_t last = first;
        while (++k < dirtyBlocks_.size() && dirtyBlocks_[k] == last + 1) {
            ++last;
        }
        scan({first, 0}, moveForward({last, blocks_[last].size()}, margin), fromRecord);
    }
    for (std::uint32_t b : dirtyBlocks_) {
        dirty_[b] = 0;
    }
    dirtyBlocks_.clear();
    searchesOfDirty_ = 0;
}

// Where `rest` ends if the text from the start of block `from` begins with it.
std::optional<Pos> IndexedEngine::continuation(std::uint32_t from, std::string_view rest) const {
    for (std::uint32_t b = from; b < blocks_.size(); ++b) {
        std::string_view block = blocks_[b];
        if (rest.size() <= block.size()) {
            if (block.substr(0, rest.size()) != rest) {
                return std::nullopt;
            }
            return Pos{b, rest.size()};
        }
        if (rest.substr(0, block.size()) != block) {
            return std::nullopt;
        }
        rest.remove_prefix(block.size());
    }
    return std::nullopt;
}

// Collects the record's matches, as replaceAll would make them over the joined blocks, into
// groups_ and, up to keptMatches_, matches_ (offsets in the blocks as they are now). Returns
// their number.
std::size_t IndexedEngine::findMatches(const Record& record,
                                       const std::vector<std::uint32_t>& blocks) {
    const std::string_view find = record.find;
    const std::size_t m = find.size();
    matches_.clear();
    groups_.clear();
    std::size_t total = 0;
    Pos allowed;  // no match may start before this: the end of a match that crossed blocks
    for (std::uint32_t b : blocks) {
        if (b < allowed.block) {
            continue;
        }
        std::string_view block = blocks_[b];
        std::size_t pos = b == allowed.block ? allowed.offset : 0;
        Group group{b, pos, matches_.size(), 0, true, false, 0, {}};
        for (std::size_t at = findBytes(block, find, pos); at != std::string_view::npos;
             at = findBytes(block, find, pos)) {
            if (group.kept && matches_.size() < keptMatches_) {
                matches_.push_back(at);
            } else {
                group.kept = false;
            }
            ++group.count;
            pos = at + m;
        }
        // A match that starts here and ends in a later block.
        std::size_t firstCrossing = block.size() >= m ? block.size() - m + 1 : 0;
        for (std::size_t at = std::max(pos, firstCrossing); m > 1 && at < block.size(); ++at) {
            const void* lead = std::memchr(block.data() + at, find[0], block.size() - at);
            if (lead == nullptr) {
                break;
            }
            at = static_cast<std::size_t>(static_cast<const char*>(lead) - block.data());
            const std::size_t here = block.size() - at;
            if (block.substr(at) != find.substr(0, here)) {
                continue;
            }
            std::optional<Pos> end = continuation(b + 1, find.substr(here));
            if (!end) {
                continue;
            }
            allowed = *end;
            group.crosses = true;
            group.crossAt = at;
            group.spillEnd = allowed;
            break;
        }
        if (group.count > 0 || group.crosses) {
            total += group.count + (group.crosses ? 1 : 0);
            groups_.push_back(group);
        }
    }
    return total;
}

// Rewrites the blocks holding the matches found, noting each replaced span for the rescan.
void IndexedEngine::applyMatches(const Record& record, bool noteSpans) {
    const std::string_view replacement = record.replacement;
    const std::string_view find = record.find;
    const std::size_t m = find.size();
    const std::size_t r = replacement.size();
    spans_.clear();
    // The front of this block belongs to a match that started in an earlier block.
    bool pending = false;
    Pos erase;
    for (const Group& group : groups_) {
        std::string& block = blocks_[group.block];
        if (pending && erase.block < group.block) {
            blocks_[erase.block].erase(0, erase.offset);
        }
        // When the erased front is this block's, the search started behind it: not copying the
        // bytes before `from` erases it.
        pending = false;
        // The new contents are written into a buffer kept between blocks, whose size is known
        // beforehand: a match that runs on into later blocks takes the rest of this one.
        const std::size_t keptEnd = group.crosses ? group.crossAt : block.size();
        const std::size_t size =
            keptEnd - group.from - group.count * m + (group.count + (group.crosses ? 1 : 0)) * r;
        scratch_.resize(size);
        char* out = scratch_.data();
        std::size_t written = 0;
        std::size_t prev = group.from;
        auto copy = [&](const char* from, std::size_t n) {
            std::memcpy(out + written, from, n);
            written += n;
        };
        auto replaceAt = [&](std::size_t at) {
            copy(block.data() + prev, at - prev);
            if (noteSpans) {
                spans_.push_back({group.block, written, r});
            }
            copy(replacement.data(), r);
            prev = at + m;
        };
        for (std::size_t k = 0; k < group.count; ++k) {
            replaceAt(group.kept ? matches_[group.first + k] : findBytes(block, find, prev));
        }
        if (group.crosses) {
            replaceAt(group.crossAt);
            for (std::uint32_t n = group.block + 1; n < group.spillEnd.block; ++n) {
                std::string().swap(blocks_[n]);
            }
            pending = true;
            erase = group.spillEnd;
        } else {
            copy(block.data() + prev, block.size() - prev);
        }
        // A block keeps about the room it needs: one that shrinks must not keep the room it once
        // needed, or a dictionary that first spreads the text out keeps that peak to the end.
        // The buffer becomes the block when its room fits, and the block's old memory the
        // next buffer, so most rewrites copy the block once.
        auto fits = [size](std::size_t room) {
            return room >= size && room - size <= size / 4 + 16;
        };
        if (fits(scratch_.capacity())) {
            block.swap(scratch_);
        } else if (fits(block.capacity())) {
            block.assign(scratch_);
        } else {
            std::string exact;
            exact.reserve(size);
            exact.append(scratch_);
            block.swap(exact);
        }
    }
    if (pending) {
        blocks_[erase.block].erase(0, erase.offset);
    }
}

// The whole text; each block's memory goes as soon as it is copied.
std::string IndexedEngine::takeText() {
    std::string text;
    text.reserve(size_);
    for (std::string& block : blocks_) {
        text += block;
        std::string().swap(block);
    }
    return text;
}

Substitution IndexedEngine::run(std::size_t limitBytes) {
    // A dirty block costs every record a search. While records keep rewriting the text densely
    // that is the cheapest way; once they stop, the blocks are scanned after this many more.
    constexpr std::size_t kSearchesBeforeScan = 3;
    Substitution result;
    scan({0, 0}, {static_cast<std::uint32_t>(blocks_.size() - 1), blocks_.back().size()}, 0);
    std::vector<std::uint32_t> blocks;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& record = records_[i];
        if (!canChange(record)) {
            continue;
        }
        if (!dirtyBlocks_.empty() && ++searchesOfDirty_ > kSearchesBeforeScan) {
            cleanDirty(static_cast<std::uint32_t>(i));
        }
        if (candidates_[i].empty() && dirtyBlocks_.empty()) {
            continue;
        }
        blocks = std::move(candidates_[i]);
        candidates_[i] = {};
        blocks.insert(blocks.end(), dirtyBlocks_.begin(), dirtyBlocks_.end());
        sortBlocks(blocks);
        std::size_t count = findMatches(record, blocks);
        if (count == 0) {
            continue;
        }
        if (exceedsLimit(size_, count, record, limitBytes)) {
            result.stoppedAtLine = record.line;
            result.stoppedIn = record.source;
            break;
        }
        const bool last = i + 1 == records_.size();
        // Noting a span per match would cost memory in proportion to the text when a record
        // matches all over a long one: past the kept matches, the blocks are searched instead.
        const auto after = static_cast<std::uint32_t>(i + 1);
        const bool dense =
            !last && (count > keptMatches_ || denseRewrite(static_cast<std::uint32_t>(i), count));
        if (dense) {
            markDirty(after);
        }
        applyMatches(record, !last && !dense);
        size_ = size_ - count * record.find.size() + count * record.replacement.size();
        result.hits.push_back({record.line, record.find, record.replacement, count, record.source});
        if (!last && !dense) {
            rescanAround(after);
        }
    }
    result.text = takeText();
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
    std::vector<std::size_t> inserted;
    for (const Record& record : records) {
        if (record.find.empty() || !present.mayHold(record.find) || !canChange(record)) {
            continue;
        }
        const std::string& find = record.find;
        std::size_t count = countMatches(result.text, find);
        if (count == 0) {
            continue;
        }
        if (exceedsLimit(result.text.size(), count, record, limitBytes)) {
            result.stoppedAtLine = record.line;
            result.stoppedIn = record.source;
            break;
        }
        inserted.clear();
        rewriteMatches(result.text, record, count, out, &inserted);
        // Only the replacements and the byte on either side of them can bring new pairs.
        const std::string_view now = result.text;
        for (std::size_t at : inserted) {
            const std::size_t first = at == 0 ? 0 : at - 1;
            present.add(now.substr(first, at - first + record.replacement.size() + 1));
        }
        result.hits.push_back({record.line, find, record.replacement, count, record.source});
    }
    return result;
}

Substitution substituteIndexed(std::string_view text, std::span<const Record> records,
                               std::size_t limitBytes, std::size_t blockBytes,
                               std::size_t keptMatches) {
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
    automaton.build(records, active);
    IndexedEngine engine(records, automaton, text, blockBytes, keptMatches);
    return engine.run(limitBytes);
}

// ---------------------------------------------------------------------------------------------

namespace {

constexpr std::size_t kPairKeys = 65536;
constexpr std::size_t kKeys = kPairKeys + 256;

// What a find opens with: its first two bytes, or its one byte.
std::size_t openingKey(std::string_view find) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(find.data());
    return find.size() == 1 ? kPairKeys + bytes[0] : (std::size_t{bytes[0]} << 8) | bytes[1];
}

}  // namespace

// The bytes and pairs the text holds now, exactly (unlike BytePairs, which keeps what the text
// once held: a word's letters are each marked on their own first, and a superset would keep
// every record that opens with any of its letters in the running); which openings have a record
// waiting; and the waiting records, smallest number first.
struct PreparedRecords::Scratch {
    std::bitset<kKeys> present;
    std::bitset<kKeys> listed;
    // Every key set in either, once, to clear them after the text.
    std::bitset<kKeys> touchedBits;
    std::vector<std::uint32_t> touched;
    void touch(std::uint32_t key) {
        if (!touchedBits.test(key)) {
            touchedBits.set(key);
            touched.push_back(key);
        }
    }
    struct Next {
        std::uint32_t record;
        std::uint32_t at;   // its place in order_
        std::uint32_t key;  // the opening it is listed under
        bool operator>(const Next& other) const { return record > other.record; }
    };
    std::vector<Next> heap;
};

PreparedRecords::PreparedRecords(std::span<const Record> records)
    : records_(records), start_(kKeys + 1, 0), scratch_(std::make_unique<Scratch>()) {
    for (const Record& record : records) {
        if (canChange(record)) {
            ++start_[openingKey(record.find) + 1];
        }
    }
    for (std::size_t k = 0; k < kKeys; ++k) {
        start_[k + 1] += start_[k];
    }
    order_.resize(start_[kKeys]);
    std::vector<std::uint32_t> filled(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (canChange(records[i])) {
            order_[filled[openingKey(records[i].find)]++] = static_cast<std::uint32_t>(i);
        }
    }
}

PreparedRecords::~PreparedRecords() = default;

Substitution PreparedRecords::substitute(std::string_view text) {
    const std::size_t limitBytes = textLimitFor(text.size());
    if (preferIndexed(text.size(), records_)) {
        return substituteIndexed(text, records_, limitBytes);
    }
    Scratch& s = *scratch_;
    const auto later = std::greater<Scratch::Next>();
    // Puts the first record of `key` numbered after `after` in line.
    auto list = [&](std::uint32_t key, std::int64_t after) {
        const auto first = order_.begin() + start_[key];
        const auto last = order_.begin() + start_[key + 1];
        const auto next = std::upper_bound(first, last, after, [](std::int64_t a, std::uint32_t r) {
            return a < std::int64_t{r};
        });
        if (next == last) {
            return;
        }
        s.touch(key);
        s.listed.set(key);
        s.heap.push_back({*next, static_cast<std::uint32_t>(next - order_.begin()), key});
        std::push_heap(s.heap.begin(), s.heap.end(), later);
    };
    // The text's openings now; a record whose opening appears waits its turn after `after`.
    auto survey = [&](std::string_view now, std::int64_t after) {
        for (std::uint32_t key : s.touched) {
            s.present.reset(key);
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(now.data());
        auto hold = [&](std::uint32_t key) {
            if (s.present.test(key)) {
                return;
            }
            s.touch(key);
            s.present.set(key);
            if (!s.listed.test(key)) {
                list(key, after);
            }
        };
        for (std::size_t i = 0; i < now.size(); ++i) {
            hold(static_cast<std::uint32_t>(kPairKeys + bytes[i]));
            if (i + 1 < now.size()) {
                hold(static_cast<std::uint32_t>((std::size_t{bytes[i]} << 8) | bytes[i + 1]));
            }
        }
    };

    Substitution result;
    result.text = std::string(text);
    survey(result.text, -1);
    std::string out;
    while (!s.heap.empty()) {
        std::pop_heap(s.heap.begin(), s.heap.end(), later);
        const Scratch::Next turn = s.heap.back();
        s.heap.pop_back();
        // An opening the text no longer holds leaves the line until it comes back.
        if (!s.present.test(turn.key)) {
            s.listed.reset(turn.key);
            continue;
        }
        if (turn.at + 1 < start_[turn.key + 1]) {
            s.heap.push_back({order_[turn.at + 1], turn.at + 1, turn.key});
            std::push_heap(s.heap.begin(), s.heap.end(), later);
        } else {
            s.listed.reset(turn.key);
        }
        const Record& record = records_[turn.record];
        const std::string& find = record.find;
        const std::size_t count = countMatches(result.text, find);
        if (count == 0) {
            continue;
        }
        if (exceedsLimit(result.text.size(), count, record, limitBytes)) {
            result.stoppedAtLine = record.line;
            result.stoppedIn = record.source;
            break;
        }
        rewriteMatches(result.text, record, count, out, nullptr);
        survey(result.text, turn.record);
        result.hits.push_back({record.line, find, record.replacement, count, record.source});
    }
    for (std::uint32_t key : s.touched) {
        s.present.reset(key);
        s.listed.reset(key);
        s.touchedBits.reset(key);
    }
    s.touched.clear();
    s.heap.clear();
    return result;
}

bool preferIndexed(std::size_t textBytes, std::span<const Record> records) {
    // Measured on Indonesian-like dictionaries of 1,000 to 20,000 records and on the shipped
    // ones: the automaton costs about as much as filtered passes over a fifth of a byte of text
    // per record, and never pays for itself below about one and a half kilobytes.
    return textBytes >= 1536 && textBytes * 5 >= records.size();
}

}  // namespace tarvo
