#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace zr9 {

// The one error type of the tool. It carries the standard text ("Read beyond end of file",
// "Range check error", ...) and, apart from it, what a player or modder needs to act on it:
// the file concerned, the byte offset where reading failed, a short detail.
class Error : public std::exception {
  public:
    explicit Error(std::string text);

    // The standard text alone, exactly as the tool's messages spell it.
    const std::string& Text() const { return text_; }
    const std::string& Detail() const { return detail_; }
    const std::string& File() const { return file_; }
    std::optional<std::uint64_t> Offset() const { return offset_; }

    // The first file and offset set win: the innermost code knows them best.
    Error& InFile(std::string file);
    Error& AtOffset(std::uint64_t offset);
    Error& WithDetail(std::string detail);

    // The whole report: text, detail, file and offset, for a message box or standard error.
    const char* what() const noexcept override { return report_.c_str(); }

  private:
    void Compose();

    std::string text_;
    std::string detail_;
    std::string file_;
    std::optional<std::uint64_t> offset_;
    std::string report_;
};

// The standard errors.
Error FileNotFound();
Error ReadBeyondEndOfFile();
Error DiskFull();
Error IoError(int code);
Error RangeCheckError();
Error IntegerOverflow();
Error InvalidInteger(std::string_view text);

// The exception being handled, as the tool reports it: an Error as it is, a failed allocation
// as "Out of memory", anything else as "Unexpected error" with what it tells. Only inside a
// catch block; the boundaries (start-up, save, the front ends) report what reaches them.
Error CurrentError();

}  // namespace zr9
