/*
 * Switches between a local buffer and a heap block that share one union; _capacity alone tells
 * which is live, so it must change together with the storage. Growth runs through Grow, which
 * copies the bytes before it frees the old block. Removing bytes or clearing keeps the storage,
 * and only Take replaces it with another array's. Pointers and iterators hold until the array
 * grows, is moved or is swapped.
 */
#pragma once
// A growable array of bytes, as a piece's cells, a tray order or a board's fixed cells are kept.
// These are a few bytes each and a catalogue holds thousands of them, so up to kInline bytes live
// in the object itself and only longer arrays take a heap block. It behaves as a vector of bytes.
#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace zellora {

class ByteArray {
public:
    using value_type = uint8_t;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = uint8_t&;
    using const_reference = const uint8_t&;
    using pointer = uint8_t*;
    using const_pointer = const uint8_t*;
    using iterator = uint8_t*;
    using const_iterator = const uint8_t*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    // Every shipped piece, tray order and turn list fits, with room to spare.
    static constexpr size_t kInline = 16;

    // Leaves the work to the member initialisers: local storage, zeroed, size 0.
    ByteArray() noexcept {}
    explicit ByteArray(size_t count, uint8_t value = 0) { assign(count, value); }
    ByteArray(std::initializer_list<uint8_t> values) { assign(values.begin(), values.end()); }
    // The iterator constraint keeps integers out: ByteArray(3, 7) is three bytes of 7, while
    // ByteArray{3, 7} holds the bytes 3 and 7.
    template <std::input_iterator It>
    ByteArray(It first, It last) {
        assign(first, last);
    }
    explicit ByteArray(std::span<const uint8_t> bytes) { assign(bytes.begin(), bytes.end()); }
    // From the byte vectors of files and streams.
    ByteArray(const std::vector<uint8_t>& bytes) { assign(bytes.begin(), bytes.end()); }
    ByteArray(const ByteArray& other) { assign(other.begin(), other.end()); }
    ByteArray(ByteArray&& other) noexcept { Take(other); }
    ~ByteArray() { Release(); }

    // Goes through assign, so a block that is already large enough is used again.
    ByteArray& operator=(const ByteArray& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    ByteArray& operator=(ByteArray&& other) noexcept {
        // On a self-move, Release would free the very block that Take then reads.
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ByteArray& operator=(std::initializer_list<uint8_t> values) {
        assign(values.begin(), values.end());
        return *this;
    }

    void assign(size_t count, uint8_t value) {
        // With the size at 0 first, a Grow copies none of the old bytes.
        clear();
        Reserve(count);
        std::memset(data(), value, count);
        _size = static_cast<uint32_t>(count);
    }
    template <std::input_iterator It>
    void assign(It first, It last) {
        // Only forward iterators can be measured and then read again; single-pass input is
        // appended byte by byte below.
        if constexpr (std::forward_iterator<It>) {
            auto n = static_cast<size_t>(std::distance(first, last));
            if (n > _capacity) {
                // Into a fresh block first: the range may lie in this array.
                ByteArray fresh;
                // Here n is above _capacity, which is at least kInline, so fresh is on the heap
                // and _heap may be written directly.
                fresh.Grow(n);
                std::copy(first, last, fresh._heap);
                fresh._size = static_cast<uint32_t>(n);
                *this = std::move(fresh);
                return;
            }
            if constexpr (std::contiguous_iterator<It> &&
                          std::is_same_v<std::remove_cv_t<std::iter_value_t<It>>, uint8_t>) {
                // The range may overlap this array, which Copy allows for.
                Copy(data(), std::to_address(first), n);
            } else {
                std::copy(first, last, data());
            }
            _size = static_cast<uint32_t>(n);
        } else {
            clear();
            for (; first != last; ++first) push_back(static_cast<uint8_t>(*first));
        }
    }
    void assign(std::initializer_list<uint8_t> values) { assign(values.begin(), values.end()); }
    void assign(std::span<const uint8_t> bytes) { assign(bytes.begin(), bytes.end()); }

    // The address changes when the bytes move from the object to the heap, so don't keep it across
    // a call that may grow the array.
    uint8_t* data() noexcept { return OnHeap() ? _heap : _local; }
    const uint8_t* data() const noexcept { return OnHeap() ? _heap : _local; }
    size_t size() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }
    size_t capacity() const noexcept { return _capacity; }
    size_t max_size() const noexcept { return UINT32_MAX; }

    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + _size; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + _size; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    // Unchecked, as are front, back and pop_back: the index must be below size, and the array not
    // empty. at() is the checked form.
    uint8_t& operator[](size_t i) noexcept { return data()[i]; }
    const uint8_t& operator[](size_t i) const noexcept { return data()[i]; }
    uint8_t& at(size_t i) {
        if (i >= _size) throw std::out_of_range("ByteArray::at");
        return data()[i];
    }
    const uint8_t& at(size_t i) const {
        if (i >= _size) throw std::out_of_range("ByteArray::at");
        return data()[i];
    }
    uint8_t& front() noexcept { return data()[0]; }
    const uint8_t& front() const noexcept { return data()[0]; }
    uint8_t& back() noexcept { return data()[_size - 1]; }
    const uint8_t& back() const noexcept { return data()[_size - 1]; }

    void reserve(size_t n) { Reserve(n); }
    // Does nothing, so a heap block is kept even when few bytes are left.
    void shrink_to_fit() noexcept {}
    // Keeps the capacity, so refilling up to it allocates nothing.
    void clear() noexcept { _size = 0; }
    // The byte comes by value, so pushing one of the array's own bytes stays correct when Grow
    // frees the old block.
    void push_back(uint8_t v) {
        if (_size == _capacity) Grow(_size + 1);
        data()[_size++] = v;
    }
    uint8_t& emplace_back(uint8_t v) {
        push_back(v);
        return back();
    }
    void pop_back() noexcept { --_size; }
    void resize(size_t n, uint8_t value = 0) {
        // Only growth writes bytes; shrinking just lowers the size.
        if (n > _size) {
            Reserve(n);
            std::memset(data() + _size, value, n - _size);
        }
        _size = static_cast<uint32_t>(n);
    }

    // The size_t{1} selects the overload that takes a count.
    iterator insert(const_iterator pos, uint8_t v) { return insert(pos, size_t{1}, v); }
    iterator insert(const_iterator pos, size_t count, uint8_t v) {
        // Kept as an offset, since Open may move the storage and leave pos dangling.
        size_t at = static_cast<size_t>(pos - begin());
        Open(at, count);
        std::memset(data() + at, v, count);
        return data() + at;
    }
    template <std::input_iterator It>
    iterator insert(const_iterator pos, It first, It last) {
        size_t at = static_cast<size_t>(pos - begin());
        // Through a copy, so a range of this array itself is read before it moves.
        ByteArray values(first, last);
        Open(at, values.size());
        std::memcpy(data() + at, values.data(), values.size());
        return data() + at;
    }
    iterator insert(const_iterator pos, std::initializer_list<uint8_t> values) {
        return insert(pos, values.begin(), values.end());
    }
    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        auto at = static_cast<size_t>(first - begin());
        auto count = static_cast<size_t>(last - first);
        // Closes the gap by moving the tail down: erasing 2 bytes at 1 from 5 moves the last 2.
        // The regions may overlap, hence memmove.
        std::memmove(data() + at, data() + at + count, _size - at - count);
        _size -= static_cast<uint32_t>(count);
        return data() + at;
    }
    void swap(ByteArray& other) noexcept {
        // Three moves, each handing over a heap block or copying the 16 local bytes, so nothing is
        // allocated.
        ByteArray t(std::move(other));
        other = std::move(*this);
        *this = std::move(t);
    }
    friend void swap(ByteArray& a, ByteArray& b) noexcept { a.swap(b); }

    // The span only points here, so it must not outlive the array or its next growth.
    operator std::span<const uint8_t>() const noexcept { return {data(), _size}; }

    friend bool operator==(const ByteArray& a, const ByteArray& b) noexcept {
        return a._size == b._size && (a._size == 0 || std::memcmp(a.data(), b.data(), a._size) == 0);
    }
    friend std::strong_ordering operator<=>(const ByteArray& a, const ByteArray& b) noexcept {
        // Bytes first, then length; by hand, as the browser build's library lacks the three-way compare.
        size_t common = a._size < b._size ? a._size : b._size;
        // memcmp compares bytes as unsigned, so 200 sorts after 100. Where the common part is
        // equal the shorter array comes first: {1, 2} before {1, 2, 0}.
        int bytes = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
        if (bytes != 0) return bytes < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        return a._size <=> b._size;
    }

private:
    // Grow runs only for more than the current capacity, so a heap block is always larger than
    // kInline and this test is exact.
    bool OnHeap() const noexcept { return _capacity > kInline; }

    // The few bytes of a piece in two overlapping words, without a call into the C library;
    // longer runs through memmove.
    static void Copy(uint8_t* to, const uint8_t* from, size_t n) noexcept {
        // Every branch allows overlap within one array: memmove does so itself, and the word
        // branches read everything before they write.
        if (n > kInline) {
            std::memmove(to, from, n);
        } else if (n >= 8) {
            // For n = 11 the words cover bytes 0..7 and 3..10; the shared bytes 3..7 are written
            // twice with the same values.
            uint64_t a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else {
            // Up to 3 bytes, front to back: right for a source at or after the target, as when
            // assign reads from its own array.
            for (size_t i = 0; i < n; ++i) to[i] = from[i];
        }
    }

    void Reserve(size_t n) {
        if (n > _capacity) Grow(n);
    }
    void Grow(size_t n) {
        // Size and capacity are kept in 32 bits, so a longer array could not be recorded.
        if (n > max_size()) throw std::length_error("ByteArray too long");
        // At least doubles, so repeated push_back copies seldom: the 17th byte takes 16 to 32,
        // while a request for 100 gets 100.
        size_t capacity = std::max<size_t>(n, std::min<size_t>(max_size(), size_t{_capacity} * 2));
        auto* heap = static_cast<uint8_t*>(::operator new(capacity));
        // Before _heap is set: the pointer shares its memory with the local bytes and would
        // overwrite them. Allocating comes earlier still, so a failed new leaves the array as it
        // was.
        std::memcpy(heap, data(), _size);
        Release();
        _heap = heap;
        _capacity = static_cast<uint32_t>(capacity);
    }
    // Makes room for `count` bytes at `at`.
    void Open(size_t at, size_t count) {
        // Added in size_t, so the sum cannot wrap in 32 bits before Grow checks it.
        Reserve(size_t{_size} + count);
        // With 5 bytes, opening 3 at 2 moves bytes 2..4 to 5..7. The gap keeps old values until
        // the caller fills it.
        std::memmove(data() + at + count, data() + at, _size - at);
        _size += static_cast<uint32_t>(count);
    }
    // Frees the block but leaves _heap and _capacity stale; each caller replaces them at once or
    // is the destructor.
    void Release() noexcept {
        if (OnHeap()) ::operator delete(_heap);
    }
    // Moves `other`'s bytes here (this holds none) and leaves it empty.
    void Take(ByteArray& other) noexcept {
        // Overwrites the storage without freeing it, so move assignment calls Release first.
        _size = other._size;
        _capacity = other._capacity;
        if (other.OnHeap())
            _heap = other._heap;
        else
            std::memcpy(_local, other._local, kInline);
        // Back to local storage, so the block now has one owner and other's destructor does not
        // free it.
        other._size = 0;
        other._capacity = kInline;
    }

    // Which member is live follows from _capacity; reading the other gives meaningless bytes.
    union {
        uint8_t* _heap;
        uint8_t _local[kInline] = {};
    };
    uint32_t _size = 0;
    uint32_t _capacity = kInline;
};

// 16 bytes of union and two 4-byte counters; a new field or a larger kInline fails here.
static_assert(sizeof(ByteArray) == 24);

}  // namespace zellora
