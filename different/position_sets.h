// PositionSets: for every value 0..Values - 1, the ascending set of the positions that hold it,
// with the predecessor and successor of any position; different_a's table of occurrences.
// A set is empty or in one of three forms, chosen by its count and named by its Place: one
// position kept in the entry; a sorted array in a block of a paged arena (arena_, class_pages_);
// a summary (summaries_), one bit per block of 64 positions that holds the value, over one bit
// per word of those, the caller's values array being the level below.
// Time: predecessor and successor a binary search of at most PageInts - 1 positions, or a scan
// of a few blocks of 64 and of the top words; insert and erase a shift within one block, or O(1)
// on a summary; a change of form O(PageInts), or O(PageInts / 2) blocks of 64 plus the summary's
// words for a summary turned into an array. Memory: 8 bytes a value, about 8 bytes a position in
// the arena and MaxPositions / 64 bytes a summary (24 MiB at 2^20 positions and 1,000,001 values).
// Outside the data model: none; a position or value outside the table, an insert of a member or
// an erase of a non-member is a broken precondition, caught by the asserts.
// Tested: occurrences_stress (against std::set, at small thresholds, with both scans);
// position_sets_misuse (the asserts fire); different_a's cases and stress runs.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How a set holds its positions, and where: no position; the one position itself; the offset of
// its array's block in the arena; or the number of its summary. The form takes the top two bits
// of one word, so an entry stays 8 bytes; an all-zero word is the empty form.
enum class Form : std::uint32_t { kEmpty, kPosition, kArray, kSummary };

class Place {
 public:
  Place() = default;  // in a table of static storage, all zero: the empty form
  static Place empty() { return Place(Form::kEmpty, 0); }
  static Place position(int p) { return Place(Form::kPosition, p); }
  static Place array(int offset) { return Place(Form::kArray, offset); }
  static Place summary(int number) { return Place(Form::kSummary, number); }

  Form form() const { return static_cast<Form>(bits_ >> kIndexBits); }
  int position() const {
    assert(form() == Form::kPosition);
    return index();
  }
  int offset() const {
    assert(form() == Form::kArray);
    return index();
  }
  int summary() const {
    assert(form() == Form::kSummary);
    return index();
  }

 private:
  static constexpr int kIndexBits = 30;

  Place(Form form, int index)
      : bits_(static_cast<std::uint32_t>(form) << kIndexBits | static_cast<std::uint32_t>(index)) {
    assert(0 <= index && index < (1 << kIndexBits));
  }
  int index() const { return static_cast<int>(bits_ & ((std::uint32_t{1} << kIndexBits) - 1)); }

  std::uint32_t bits_;
};

// Positions 0..MaxPositions - 1 (a multiple of 4096, the positions of one word of a summary);
// values 0..Values - 1. Classes block classes: class c holds 4 << c ints, and a page is the
// largest block. VectorScan scans a block of 64 with SSE2 where the target has it.
//
// The caller keeps the values array (use_values) in step with the sets: values[p] == v exactly
// when p is in set v, for every position of each block of 64 that holds a member or that a
// search starts in (the program gives the rest of its last block a value of no set). So it
// changes values[p] before it inserts or erases p: insert(v, p) wants values[p] == v and p not
// in set v, erase(v, p) wants p in set v and values[p] != v.
//
// A set changes form only when its count leaves the form's range: a position at count 1, an
// array for 2..kArrayMax, a summary from kSummaryMin up. Between kSummaryMin and kArrayMax both
// arrays and summaries occur, so a count going back and forth does not flip the form.
template <int MaxPositions, int Values, int Classes, bool VectorScan>
class PositionSets {
 public:
  static constexpr int kPageShift = Classes + 1;  // the largest block: 4 << (Classes - 1) ints
  static constexpr int kPageInts = 1 << kPageShift;
  static constexpr int kArrayMax = kPageInts - 1;
  static constexpr int kSummaryMin = kPageInts / 2;  // at kSummaryMin - 1 it fits the next class down

  static_assert(MaxPositions > 0 && MaxPositions % 4096 == 0, "a summary's low words cover 4096 positions each");
  static_assert(Classes >= 2 && kPageShift < 30, "a page holds the largest array and its owner");

  // The array of every position's value, of MaxPositions ints aligned to 16 bytes (the vector
  // scan's loads). Given once, before anything else.
  void use_values(const int* values) {
    assert(values != nullptr && reinterpret_cast<std::uintptr_t>(values) % 16 == 0);
    values_ = values;
  }

  int count(int v) const { return entries_[checked_value(v)].count; }

  // The largest position below p in set v, or -1; p itself may be in the set or not.
  int predecessor(int v, int p) const {
    const Entry& e = entries_[checked_value(v)];
    assert(0 <= p && p < MaxPositions);
    switch (e.place.form()) {
      case Form::kEmpty:
        return -1;
      case Form::kPosition:
        return e.place.position() < p ? e.place.position() : -1;
      case Form::kArray: {
        const int* first = array_of(e.place);
        const int* at = std::lower_bound(first, first + e.count, p);
        return at == first ? -1 : at[-1];
      }
      case Form::kSummary:
        return summary_predecessor(summaries_[e.place.summary()], v, p);
    }
    return -1;
  }

  // The smallest position above p in set v, or -1; p itself may be in the set or not.
  int successor(int v, int p) const {
    const Entry& e = entries_[checked_value(v)];
    assert(0 <= p && p < MaxPositions);
    switch (e.place.form()) {
      case Form::kEmpty:
        return -1;
      case Form::kPosition:
        return e.place.position() > p ? e.place.position() : -1;
      case Form::kArray: {
        const int* first = array_of(e.place);
        const int* at = std::upper_bound(first, first + e.count, p);
        return at == first + e.count ? -1 : *at;
      }
      case Form::kSummary:
        return summary_successor(summaries_[e.place.summary()], v, p);
    }
    return -1;
  }

  void insert(int v, int p) {
    Entry& e = entries_[checked_value(v)];
    assert(0 <= p && p < MaxPositions && values_[p] == v);
    switch (e.place.form()) {
      case Form::kEmpty:
        e.place = Place::position(p);
        break;
      case Form::kPosition: {
        int other = e.place.position();
        assert(other != p);
        int offset = new_block(0, v);
        arena_[offset + 1] = std::min(other, p);
        arena_[offset + 2] = std::max(other, p);
        e.place = Place::array(offset);
        break;
      }
      case Form::kArray:
        if (e.count == kArrayMax) {
          e.place = array_to_summary(e.place, p);
        } else {
          insert_into_array(e, v, p);
        }
        break;
      case Form::kSummary:
        mark_block(summaries_[e.place.summary()], p >> 6);
        break;
    }
    ++e.count;
  }

  void erase(int v, int p) {
    Entry& e = entries_[checked_value(v)];
    assert(0 <= p && p < MaxPositions && values_[p] != v);
    switch (e.place.form()) {
      case Form::kEmpty:
        assert(!"erase from an empty set");
        return;
      case Form::kPosition:
        assert(e.place.position() == p);
        e.place = Place::empty();
        break;
      case Form::kArray:
        erase_from_array(e, v, p);
        break;
      case Form::kSummary: {
        Summary& s = summaries_[e.place.summary()];
        assert(s.low[p >> 12] & bit((p >> 6) & 63));
        if (e.count == kSummaryMin) {
          e.place = summary_to_array(e.place, v);
        } else if (matches(p >> 6, v) == 0) {
          unmark_block(s, p >> 6);
        }
        break;
      }
    }
    --e.count;
  }

  // Fills the sets from values[0..n-1], all of them in the table, into sets that are all empty,
  // in two passes. The first goes up: it counts every set and calls visit(p, previous), previous
  // being the largest position below p of p's value, or -1. Meanwhile an entry holds its count
  // so far and the last position met. The second goes down, and gives a set its form where it
  // meets its last position; while an array fills, its owner slot counts the slots still empty.
  template <class Visit>
  void load(int n, Visit&& visit) {
    assert(values_ != nullptr && 0 <= n && n <= MaxPositions);
    for (int p = 0; p < n; ++p) {
      if (p + kLoadAhead < n) __builtin_prefetch(&entries_[values_[p + kLoadAhead]]);
      Entry& e = entries_[checked_value(values_[p])];
      // One read-modify-write instruction raises the count before anything else reads the
      // entry, so that the first touch of a page of the table is a write: a read first would
      // map the shared zero page, and the write after it fault a second time.
      int before = __atomic_fetch_add(&e.count, 1, __ATOMIC_RELAXED);
      assert((before == 0) == (e.place.form() == Form::kEmpty));
      visit(p, before > 0 ? e.place.position() : -1);
      e.place = Place::position(p);
    }
    for (int p = n - 1; p >= 0; --p) {
      if (p >= kLoadAhead) __builtin_prefetch(&entries_[values_[p - kLoadAhead]]);
      Entry& e = entries_[values_[p]];
      if (e.count == 1) continue;
      if (e.count >= kSummaryMin) {
        if (e.place.form() == Form::kPosition) e.place = Place::summary(take_summary());
        mark_block(summaries_[e.place.summary()], p >> 6);
        continue;
      }
      if (e.place.form() == Form::kPosition) e.place = Place::array(new_block(class_for(e.count), e.count));
      int offset = e.place.offset();
      int slot = arena_[offset]--;
      arena_[offset + slot] = p;
      if (slot == 1) arena_[offset] = values_[p];
    }
  }

  // For prefetching: the cache line of v's entry, and the one that a search of v's set at p
  // reads first after it (the entry itself while the set holds at most one position).
  const void* entry_cache_line(int v) const { return &entries_[checked_value(v)]; }
  const void* search_cache_line(int v, int p) const {
    const Entry& e = entries_[checked_value(v)];
    assert(0 <= p && p < MaxPositions);
    switch (e.place.form()) {
      case Form::kArray:
        return &arena_[e.place.offset() + 1 + e.count / 2];
      case Form::kSummary:
        return &summaries_[e.place.summary()].low[p >> 12];
      default:
        return &e;
    }
  }

 private:
  struct Entry {
    int count;
    Place place;
  };

  // The arena: a block of class c holds its owner value first, then up to (4 << c) - 1
  // positions. An array lives in the smallest class that fits it, so a block is never more than
  // twice the positions it holds. Each class keeps its blocks numbered 0..class_blocks_[c] - 1
  // without holes (a freed block takes the class's last one in), on the pages listed in
  // class_pages_[c]. The arrays' blocks hold at most 2 MaxPositions ints, plus one block while an
  // array moves between classes (the new block is taken before the old one is freed), and only
  // the last page of a class is not full, so 2 MaxPositions / kPageInts + Classes + 1 pages
  // always suffice.
  static constexpr int kArenaPages = 2 * MaxPositions / kPageInts + Classes + 2;

  // The summaries: low bit b set when block b (positions 64b..64b+63) holds the value, top bit w
  // set when low word w is not 0. A summary holds at least kSummaryMin positions, so there are at
  // most MaxPositions / kSummaryMin of them (and no more than there are values); a free summary
  // is all 0.
  static constexpr int kLowWords = MaxPositions / 64 / 64;
  static constexpr int kTopWords = (kLowWords + 63) / 64;
  static constexpr int kMaxSummaries = std::min(MaxPositions / kSummaryMin, Values);
  // How many positions ahead the loading passes fetch the entry of a position's value: enough
  // for a few cache misses in flight, the table being read at random when the values are.
  static constexpr int kLoadAhead = 16;

  struct Summary {
    std::uint64_t top[kTopWords];
    std::uint64_t low[kLowWords];
  };

  static int checked_value(int v) {
    assert(0 <= v && v < Values);
    return v;
  }

  static constexpr int block_shift(int c) { return c + 2; }

  // The smallest class whose block holds count positions and the owner.
  static int class_for(int count) {
    assert(2 <= count && count <= kArrayMax);
    return std::max(0, 30 - __builtin_clz(static_cast<unsigned>(count)));
  }

  int offset_of(int c, int block) const {
    int per_page_shift = kPageShift - block_shift(c);
    int page = class_pages_[c][block >> per_page_shift];
    return (page << kPageShift) + ((block & ((1 << per_page_shift) - 1)) << block_shift(c));
  }

  int new_block(int c, int owner) {
    int block = class_blocks_[c]++;
    int per_page_shift = kPageShift - block_shift(c);
    if ((block & ((1 << per_page_shift) - 1)) == 0) {
      assert(free_page_count_ > 0 || pages_used_ < kArenaPages);
      class_pages_[c][block >> per_page_shift] = free_page_count_ > 0 ? free_pages_[--free_page_count_] : pages_used_++;
    }
    int offset = offset_of(c, block);
    arena_[offset] = owner;
    return offset;
  }

  void free_block(int c, int offset) {
    int last = --class_blocks_[c];
    int last_offset = offset_of(c, last);
    if (last_offset != offset) {
      Entry& moved = entries_[arena_[last_offset]];
      std::memcpy(&arena_[offset], &arena_[last_offset], static_cast<std::size_t>(moved.count + 1) * sizeof(int));
      moved.place = Place::array(offset);
    }
    int per_page_shift = kPageShift - block_shift(c);
    if ((last & ((1 << per_page_shift) - 1)) == 0) free_pages_[free_page_count_++] = class_pages_[c][last >> per_page_shift];
  }

  int* array_of(Place place) { return &arena_[place.offset() + 1]; }
  const int* array_of(Place place) const { return &arena_[place.offset() + 1]; }

  void insert_into_array(Entry& e, int v, int p) {
    int* first = array_of(e.place);
    int* at = std::lower_bound(first, first + e.count, p);
    assert(at == first + e.count || *at != p);
    int c = class_for(e.count), grown = class_for(e.count + 1);
    if (grown == c) {
      std::memmove(at + 1, at, static_cast<std::size_t>(first + e.count - at) * sizeof(int));
      *at = p;
    } else {
      int offset = new_block(grown, v);
      int* out = std::copy(first, at, &arena_[offset + 1]);
      *out = p;
      std::copy(at, first + e.count, out + 1);
      free_block(c, e.place.offset());
      e.place = Place::array(offset);
    }
  }

  void erase_from_array(Entry& e, int v, int p) {
    int* first = array_of(e.place);
    int* at = std::lower_bound(first, first + e.count, p);
    assert(at != first + e.count && *at == p);
    int c = class_for(e.count);
    if (e.count == 2) {
      int other = first[at == first ? 1 : 0];
      free_block(c, e.place.offset());
      e.place = Place::position(other);
    } else if (class_for(e.count - 1) == c) {
      std::memmove(at, at + 1, static_cast<std::size_t>(first + e.count - at - 1) * sizeof(int));
    } else {
      int offset = new_block(class_for(e.count - 1), v);
      std::copy(at + 1, first + e.count, std::copy(first, at, &arena_[offset + 1]));
      free_block(c, e.place.offset());
      e.place = Place::array(offset);
    }
  }

  int take_summary() {
    if (free_summary_count_ > 0) return free_summaries_[--free_summary_count_];
    assert(summaries_used_ < kMaxSummaries);
    return summaries_used_++;
  }

  // An array of kArrayMax positions and p become a summary.
  Place array_to_summary(Place place, int p) {
    int number = take_summary();
    Summary& s = summaries_[number];
    const int* positions = array_of(place);
    for (int i = 0; i < kArrayMax; ++i) mark_block(s, positions[i] >> 6);
    mark_block(s, p >> 6);
    free_block(class_for(kArrayMax), place.offset());
    return Place::summary(number);
  }

  // A summary of kSummaryMin - 1 positions (v no longer in values at the one erased) becomes an
  // array; the summary is cleared on the way, for its next owner.
  Place summary_to_array(Place place, int v) {
    Summary& s = summaries_[place.summary()];
    int offset = new_block(class_for(kSummaryMin - 1), v);
    int* out = &arena_[offset + 1];
    for (int t = 0; t < kTopWords; ++t) {
      for (std::uint64_t words = s.top[t]; words != 0; words &= words - 1) {
        int w = (t << 6) + lowest(words);
        for (std::uint64_t blocks = s.low[w]; blocks != 0; blocks &= blocks - 1) {
          int block = (w << 6) + lowest(blocks);
          for (std::uint64_t at = matches(block, v); at != 0; at &= at - 1) *out++ = (block << 6) + lowest(at);
        }
        s.low[w] = 0;
      }
      s.top[t] = 0;
    }
    assert(out == &arena_[offset + 1] + (kSummaryMin - 1));
    free_summaries_[free_summary_count_++] = place.summary();
    return Place::array(offset);
  }

  static std::uint64_t bit(int i) { return std::uint64_t{1} << i; }
  static int highest(std::uint64_t bits) { return 63 - __builtin_clzll(bits); }
  static int lowest(std::uint64_t bits) { return __builtin_ctzll(bits); }
  // The bits of positions below i, and above i, in a word (0 <= i < 64; two shifts keep each
  // shift below 64).
  static std::uint64_t bits_below(int i) { return bit(i) - 1; }
  static std::uint64_t bits_above(int i) { return (~std::uint64_t{0} << i) << 1; }

  // Bit i set when values[64 * block + i] == v.
  std::uint64_t matches(int block, int v) const {
    const int* in = &values_[block << 6];
#if defined(__SSE2__)
    if constexpr (VectorScan) {
      // 16 compares of four ints, packed to bytes 16 at a time so that one movemask gives 16
      // bits: a summary's search scans one or two blocks a step.
      const __m128i key = _mm_set1_epi32(v);
      const __m128i* lanes = reinterpret_cast<const __m128i*>(in);
      std::uint64_t bits = 0;
      for (int i = 0; i < 4; ++i, lanes += 4) {
        __m128i low = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_load_si128(lanes), key),
                                      _mm_cmpeq_epi32(_mm_load_si128(lanes + 1), key));
        __m128i high = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_load_si128(lanes + 2), key),
                                       _mm_cmpeq_epi32(_mm_load_si128(lanes + 3), key));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        bits |= std::uint64_t{mask} << (16 * i);
      }
      return bits;
    }
#endif
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= std::uint64_t{in[i] == v} << i;
    return bits;
  }

  static void mark_block(Summary& s, int block) {
    s.low[block >> 6] |= bit(block & 63);
    s.top[block >> 12] |= bit((block >> 6) & 63);
  }

  static void unmark_block(Summary& s, int block) {
    int w = block >> 6;
    s.low[w] &= ~bit(block & 63);
    if (s.low[w] == 0) s.top[w >> 6] &= ~bit(w & 63);
  }

  // The last marked block below `block`, or -1.
  static int marked_before(const Summary& s, int block) {
    int w = block >> 6;
    std::uint64_t bits = s.low[w] & bits_below(block & 63);
    if (bits == 0) {
      int t = w >> 6;
      std::uint64_t words = s.top[t] & bits_below(w & 63);
      while (words == 0) {
        if (--t < 0) return -1;
        words = s.top[t];
      }
      w = (t << 6) + highest(words);
      bits = s.low[w];
    }
    return (w << 6) + highest(bits);
  }

  // The first marked block above `block`, or -1.
  static int marked_after(const Summary& s, int block) {
    int w = block >> 6;
    std::uint64_t bits = s.low[w] & bits_above(block & 63);
    if (bits == 0) {
      int t = w >> 6;
      std::uint64_t words = s.top[t] & bits_above(w & 63);
      while (words == 0) {
        if (++t == kTopWords) return -1;
        words = s.top[t];
      }
      w = (t << 6) + lowest(words);
      bits = s.low[w];
    }
    return (w << 6) + lowest(bits);
  }

  int summary_predecessor(const Summary& s, int v, int p) const {
    std::uint64_t here = matches(p >> 6, v) & bits_below(p & 63);
    if (here != 0) return (p & ~63) + highest(here);
    int block = marked_before(s, p >> 6);
    return block < 0 ? -1 : (block << 6) + highest(matches(block, v));
  }

  int summary_successor(const Summary& s, int v, int p) const {
    std::uint64_t here = matches(p >> 6, v) & bits_above(p & 63);
    if (here != 0) return (p & ~63) + lowest(here);
    int block = marked_after(s, p >> 6);
    return block < 0 ? -1 : (block << 6) + lowest(matches(block, v));
  }

  const int* values_;
  alignas(64) Entry entries_[Values];
  alignas(64) int arena_[kArenaPages * kPageInts];
  int class_pages_[Classes][kArenaPages];
  int class_blocks_[Classes];
  int free_pages_[kArenaPages];
  int free_page_count_, pages_used_;
  Summary summaries_[kMaxSummaries];
  int free_summaries_[kMaxSummaries];
  int free_summary_count_, summaries_used_;
};
