#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Error.h"

namespace zr9 {

// A table numbered from 1 with a room fixed when it is made: records 1 to Room() exist,
// any other index fails with "Range check error". Index 0 does not exist, so an
// off-by-one in 1-based code is caught instead of silently reading a spare record.
template <typename T>
class OneBased {
  public:
    OneBased() = default;
    explicit OneBased(std::int64_t room) { Resize(room); }

    std::int64_t Room() const { return static_cast<std::int64_t>(items_.size()); }

    // Makes the room exactly `room` records: records kept up to that number, new ones empty.
    void Resize(std::int64_t room) {
        if (room < 0) {
            throw RangeCheckError();
        }
        items_.resize(static_cast<std::size_t>(room));
    }

    // Room for `count` records ahead of appending them one by one, so they are placed once.
    void Reserve(std::size_t count) { items_.reserve(count); }

    // Adds a record after the last one.
    void Append(T item) { items_.push_back(std::move(item)); }

    bool Has(std::int64_t index) const { return index >= 1 && index <= Room(); }

    T& operator[](std::int64_t index) {
        Check(index);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    const T& operator[](std::int64_t index) const {
        Check(index);
        return items_[static_cast<std::size_t>(index - 1)];
    }

    bool operator==(const OneBased&) const = default;

  private:
    void Check(std::int64_t index) const {
        if (!Has(index)) {
            throw RangeCheckError();
        }
    }

    std::vector<T> items_;
};

}  // namespace zr9
