#include "common/Error.h"

#include <new>
#include <utility>

namespace zr9 {

Error::Error(std::string text) : text_(std::move(text)) {
    Compose();
}

Error& Error::InFile(std::string file) {
    if (file_.empty()) {
        file_ = std::move(file);
        Compose();
    }
    return *this;
}

Error& Error::AtOffset(std::uint64_t offset) {
    if (!offset_) {
        offset_ = offset;
        Compose();
    }
    return *this;
}

Error& Error::WithDetail(std::string detail) {
    if (detail_.empty()) {
        detail_ = std::move(detail);
        Compose();
    }
    return *this;
}

void Error::Compose() {
    report_ = text_;
    if (!detail_.empty()) {
        report_ += ": " + detail_;
    }
    if (!file_.empty()) {
        report_ += " (file \"" + file_ + "\"";
        if (offset_) {
            report_ += ", byte " + std::to_string(*offset_);
        }
        report_ += ")";
    } else if (offset_) {
        report_ += " (byte " + std::to_string(*offset_) + ")";
    }
}

Error FileNotFound() {
    return Error("File not found");
}
Error ReadBeyondEndOfFile() {
    return Error("Read beyond end of file");
}
Error DiskFull() {
    return Error("Disk full");
}
Error IoError(int code) {
    return Error("I/O error " + std::to_string(code));
}
Error RangeCheckError() {
    return Error("Range check error");
}
Error IntegerOverflow() {
    return Error("Integer overflow");
}
Error InvalidInteger(std::string_view text) {
    return Error("'" + std::string(text) + "' is not a valid integer value");
}

Error CurrentError() {
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error("Out of memory");
    } catch (const std::exception& other) {
        return Error("Unexpected error").WithDetail(other.what());
    } catch (...) {
        return Error("Unexpected error");
    }
}

}  // namespace zr9
