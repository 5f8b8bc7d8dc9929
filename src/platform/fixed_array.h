#pragma once

// A fixed-size array with inclusive bounds from 0, created once and never
// resized. Every element is reached through the call operator with all its
// indices, each of which is checked: a wrong index is a programming error that
// stops the program with the array's name and the indices, and never touches a
// neighbouring element.

#include <array>
#include <cstddef>
#include <initializer_list>

[[noreturn]] void fixedArrayIndexFailure(const char* name, std::initializer_list<long> indices);

template <typename T, int... Extents>
class FixedArray {
    static_assert(sizeof...(Extents) >= 1, "an array has at least one dimension");
    static_assert(((Extents > 0) && ...), "every dimension holds at least one element");

public:
    static constexpr int rank = int(sizeof...(Extents));
    static constexpr std::size_t size = (std::size_t(Extents) * ...);

    explicit FixedArray(const char* name) : name_(name), data_{} {}
    FixedArray(const FixedArray&) = default;
    FixedArray& operator=(const FixedArray&) = default;

    template <typename... I>
    T& operator()(I... indices)
    {
        return data_[offset(indices...)];
    }
    template <typename... I>
    const T& operator()(I... indices) const
    {
        return data_[offset(indices...)];
    }

    // The number of elements along dimension d (the upper bound plus one).
    static constexpr int extent(int d)
    {
        constexpr int e[] = {Extents...};
        return e[d];
    }
    const char* name() const { return name_; }

    // Every element, first index outermost.
    T* begin() { return data_.data(); }
    T* end() { return data_.data() + size; }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + size; }

    void fill(const T& value) { data_.fill(value); }

private:
    template <typename... I>
    std::size_t offset(I... indices) const
    {
        static_assert(sizeof...(I) == sizeof...(Extents), "one index per dimension");
        const long idx[] = {long(indices)...};
        constexpr long ext[] = {Extents...};
        std::size_t off = 0;
        for (int d = 0; d < rank; ++d) {
            if (idx[d] < 0 || idx[d] >= ext[d])
                fail(indices...);
            off = off * std::size_t(ext[d]) + std::size_t(idx[d]);
        }
        return off;
    }
    template <typename... I>
    [[noreturn]] void fail(I... indices) const
    {
        fixedArrayIndexFailure(name_, {long(indices)...});
    }

    const char* name_;
    std::array<T, size> data_;
};
