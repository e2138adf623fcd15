// The containers of the world model. The game file and its bytecode choose the numbers that index them,
// so none of them can be left, whatever the number.
#pragma once

#include "dosmachine/platform/counted_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace kvz {

constexpr int byteValues = 256;
constexpr int bitsPerByte = 8;

/// A number from 1 to 256, the last of which a byte can only hold as 0.
constexpr int zeroAsHighest(Byte number) {
    return number == 0 ? byteValues : number;
}

/// The number behind an enumerator, or the low byte of a wider value.
template <typename Number>
constexpr Byte toByte(Number number) {
    return static_cast<Byte>(number);
}

/// The numbers from `first` to `last`, both included, for a range-based `for`.
class NumberRange {
public:
    struct Iterator {
        int number;
        Byte operator*() const { return toByte(number); }
        void operator++() { ++number; }
        bool operator==(const Iterator&) const = default;
    };

    constexpr NumberRange(int first, int last) : first_(first), end_(last < first ? first : last + 1) {}

    Iterator begin() const { return {first_}; }
    Iterator end() const { return {end_}; }
    int size() const { return end_ - first_; }
    bool contains(int number) const { return number >= first_ && number < end_; }

private:
    int first_;
    int end_;
};

/// A set of object, room, verb or hook numbers. A `for` meets its members in rising order.
class ByteSet {
public:
    struct Iterator {
        const ByteSet* set;
        int number;
        Byte operator*() const { return toByte(number); }
        void operator++() { number = set->firstFrom(number + 1); }
        bool operator==(const Iterator&) const = default;
    };

    ByteSet() = default;
    ByteSet(std::initializer_list<Byte> members) {
        for (Byte member : members)
            insert(member);
    }
    explicit ByteSet(NumberRange members) {
        for (Byte member : members)
            insert(member);
    }

    bool contains(Byte number) const { return (words_[number / wordBits] & bit(number)) != 0; }
    bool empty() const { return *this == ByteSet(); }
    int size() const {
        int members = 0;
        for (const std::uint64_t word : words_)
            members += std::popcount(word);
        return members;
    }
    void insert(Byte number) { words_[number / wordBits] |= bit(number); }
    void erase(Byte number) { words_[number / wordBits] &= ~bit(number); }
    void set(Byte number, bool member) { member ? insert(number) : erase(number); }
    void clear() { words_ = {}; }

    /// The lowest member; 0 for an empty set.
    Byte lowest() const { return *begin(); }

    /// The members from 8 * `index` on as the bits of a byte, the lowest number in bit 0.
    Byte byte(int index) const { return toByte(words_.at(index / bytesPerWord) >> shiftOf(index)); }
    void setByte(int index, Byte members) {
        words_.at(index / bytesPerWord) ^= std::uint64_t{toByte(byte(index) ^ members)} << shiftOf(index);
    }

    Iterator begin() const { return {this, firstFrom(0)}; }
    Iterator end() const { return {this, capacity}; }

    friend ByteSet operator&(ByteSet left, const ByteSet& right) {
        for (std::size_t i = 0; i < left.words_.size(); ++i)
            left.words_[i] &= right.words_[i];
        return left;
    }
    friend ByteSet operator|(ByteSet left, const ByteSet& right) {
        for (std::size_t i = 0; i < left.words_.size(); ++i)
            left.words_[i] |= right.words_[i];
        return left;
    }
    bool operator==(const ByteSet&) const = default;

private:
    static constexpr int capacity = byteValues;
    static constexpr int wordBits = 64;
    static constexpr int bytesPerWord = wordBits / bitsPerByte;

    static std::uint64_t bit(Byte number) { return std::uint64_t{1} << (number % wordBits); }
    /// Where in its word the byte of this index starts.
    static int shiftOf(int index) { return index % bytesPerWord * bitsPerByte; }

    int firstFrom(int number) const {
        for (; number < capacity; number += wordBits - number % wordBits) {
            if (const std::uint64_t rest = words_[number / wordBits] >> (number % wordBits); rest != 0)
                return number + std::countr_zero(rest);
        }
        return capacity;
    }

    std::array<std::uint64_t, capacity / wordBits> words_{};
};

/// An entry for every value of a byte.
template <typename Entry>
class ByteTable {
public:
    Entry& operator[](Byte number) { return entries_[number]; }
    const Entry& operator[](Byte number) const { return entries_[number]; }

private:
    std::array<Entry, byteValues> entries_{};
};

/// Entries numbered from 1, by a plain number or an enumerator. Any other number reads as an empty entry.
template <typename Entry>
class Table {
public:
    Table() = default;
    explicit Table(int size) : entries_(size) {}

    template <typename Number>
    const Entry& operator[](Number number) const {
        return contains(number) ? entries_[static_cast<int>(number) - 1] : none_;
    }

    /// The entry to change; none for a number outside the table.
    template <typename Number>
    Entry* find(Number number) {
        return contains(number) ? &entries_[static_cast<int>(number) - 1] : nullptr;
    }

    /// Replaces an entry; does nothing for a number outside the table.
    template <typename Number>
    void store(Number number, Entry entry) {
        if (Entry* place = find(number))
            *place = std::move(entry);
    }

    template <typename Number>
    bool contains(Number number) const {
        return static_cast<int>(number) >= 1 && static_cast<int>(number) <= size();
    }

    Entry& append(Entry entry = {}) { return entries_.emplace_back(std::move(entry)); }
    const Entry& last() const { return (*this)[size()]; }
    int size() const { return static_cast<int>(entries_.size()); }
    NumberRange numbers() const { return {1, size()}; }

    /// The first entries, at most `count`.
    std::span<Entry> first(int count) { return std::span(entries_).first(std::min(count, size())); }
    std::span<const Entry> first(int count) const {
        return std::span(entries_).first(std::min(count, size()));
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    Entry none_{};
};

} // namespace kvz
