#pragma once

#include <concepts>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "common/Error.h"

namespace zr9 {

// A string that costs one pointer while it is empty and one allocation otherwise. Every column
// of the block format carries a label and four short strings that are nearly always empty, and
// a table may have 65535 columns: as std::string they would cost far more than the file.
class CompactString {
  public:
    CompactString() = default;
    // The empty string, the common case, costs a test: a reader makes millions of them.
    CompactString(std::string_view text) {
        if (!text.empty()) {
            Assign(text);
        }
    }
    CompactString(const std::string& text) : CompactString(std::string_view(text)) {}
    CompactString(const char* text) : CompactString(std::string_view(text)) {}
    CompactString(const CompactString& other) : CompactString(other.View()) {}
    CompactString(CompactString&&) noexcept = default;
    CompactString& operator=(const CompactString& other) {
        Assign(other.View());
        return *this;
    }
    CompactString& operator=(CompactString&&) noexcept = default;

    std::string_view View() const {
        if (!bytes_) {
            return {};
        }
        std::uint32_t size = 0;
        std::memcpy(&size, bytes_.get(), sizeof size);
        return {bytes_.get() + sizeof size, size};
    }
    operator std::string_view() const { return View(); }
    std::string Str() const { return std::string(View()); }
    std::size_t size() const { return View().size(); }
    bool empty() const { return !bytes_; }

    friend bool operator==(const CompactString& a, std::string_view b) { return a.View() == b; }
    // Only for two compact strings: a literal still compares through std::string_view.
    template <typename Other>
    requires std::same_as<Other, CompactString>
    friend bool operator==(const CompactString& a, const Other& b) { return a.View() == b.View(); }
    friend std::ostream& operator<<(std::ostream& out, const CompactString& text) {
        return out << text.View();
    }

  private:
    // The length, then the bytes; no block at all for the empty string.
    void Assign(std::string_view text) {
        if (text.empty()) {
            bytes_.reset();
            return;
        }
        if (text.size() > UINT32_MAX) {
            throw RangeCheckError().WithDetail("a text of " + std::to_string(text.size()) +
                                               " bytes");
        }
        const auto size = static_cast<std::uint32_t>(text.size());
        auto bytes = std::make_unique_for_overwrite<char[]>(sizeof size + size);
        std::memcpy(bytes.get(), &size, sizeof size);
        std::memcpy(bytes.get() + sizeof size, text.data(), size);
        bytes_ = std::move(bytes);
    }

    std::unique_ptr<char[]> bytes_;
};

}  // namespace zr9
