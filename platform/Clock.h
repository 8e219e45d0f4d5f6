#pragma once

#include <compare>
#include <cstdint>

namespace zr9 {

struct TLocalDateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    auto operator<=>(const TLocalDateTime&) const = default;  // earlier first
};

// The local date and time; behind an interface so that tests can set it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual TLocalDateTime Now() const = 0;
};

// The local date and time of a file's modification, as TFileStamp holds it.
TLocalDateTime LocalTimeOfModification(std::int64_t modifiedNanoseconds);

class SystemClock final : public Clock {
  public:
    TLocalDateTime Now() const override;
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(TLocalDateTime now) : now_(now) {}
    TLocalDateTime Now() const override { return now_; }
    void Set(TLocalDateTime now) { now_ = now; }

  private:
    TLocalDateTime now_;
};

}  // namespace zr9
