#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zr9 {

// How many threads read the scans' files at once: as many as the machine has cores, at most
// eight; more only queue at the disk.
int DefaultReadThreads();

// Reads items 0 to count - 1 on `threads` threads of its own, ahead of the caller, who takes
// each item in turn. The files a scan reads are independent of one another; what it reports and
// the records it fills keep the order of the items, whatever order the reads end in. The
// threads keep at most a few items per thread read and not yet taken, so that memory follows
// the threads, not the count. What a read throws is thrown again when its item is taken. Items
// not taken when it is destroyed are dropped: the threads read no further item and are joined.
template <typename T>
class ReadAhead {
  public:
    ReadAhead(std::size_t count, int threads, std::function<T(std::size_t)> read)
        : read_(std::move(read)), count_(count) {
        const auto wanted = static_cast<std::size_t>(std::max(threads, 1));
        slots_.resize(std::min(kItemsAheadPerThread * wanted, count));
        for (std::size_t t = 0; t < std::min(wanted, count); ++t) {
            threads_.emplace_back([this] { ReadItems(); });
        }
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    ~ReadAhead() {
        {
            const std::lock_guard lock(mutex_);
            next_ = count_;
        }
        taken_changed_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    // Item i, the one after the item taken last, once it is read; throws what its read threw.
    T Take(std::size_t i) {
        if (i != taken_ || i >= count_) {
            throw std::out_of_range("items are taken one after the other");
        }
        std::optional<T> value;
        std::exception_ptr failure;
        bool waking = false;
        {
            std::unique_lock lock(mutex_);
            TSlot& slot = slots_[i % slots_.size()];
            read_done_.wait(lock, [&] { return slot.Done; });
            value = std::move(slot.Value);
            failure = std::move(slot.Failure);
            slot = TSlot{};
            taken_ = i + 1;
            // The threads wait until half the slots are free: woken for every item, they
            // would take turns with the caller instead of reading.
            waking = waiting_ > 0 && 2 * (taken_ + slots_.size() - next_) >= slots_.size();
        }
        if (waking) {
            taken_changed_.notify_all();
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        return std::move(*value);
    }

  private:
    static constexpr std::size_t kItemsAheadPerThread = 32;

    // Item i waits in slot i modulo the slots, which the caller's thread made: the item's
    // memory is neither taken from a reading thread's heap nor given back to it.
    struct TSlot {
        bool Done = false;
        std::optional<T> Value;
        std::exception_ptr Failure;
    };

    void ReadItems() {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex_);
                ++waiting_;
                taken_changed_.wait(
                    lock, [&] { return next_ >= count_ || next_ < taken_ + slots_.size(); });
                --waiting_;
                if (next_ >= count_) {
                    return;
                }
                i = next_++;
            }
            std::optional<T> value;
            std::exception_ptr failure;
            try {
                value.emplace(read_(i));
            } catch (...) {
                failure = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                TSlot& slot = slots_[i % slots_.size()];
                slot.Value = std::move(value);
                slot.Failure = std::move(failure);
                slot.Done = true;
            }
            read_done_.notify_all();
        }
    }

    const std::function<T(std::size_t)> read_;
    const std::size_t count_;
    std::mutex mutex_;
    std::condition_variable read_done_;
    std::condition_variable taken_changed_;
    std::vector<TSlot> slots_;  // the items read and not yet taken
    std::size_t next_ = 0;      // the next item a thread reads
    std::size_t taken_ = 0;     // the items taken so far
    int waiting_ = 0;           // threads that wait for the caller to take items
    std::vector<std::thread> threads_;
};

// read(i) for every i below count on `threads` threads, in the order of i.
template <typename T>
std::vector<T> ReadAll(std::size_t count, int threads, std::function<T(std::size_t)> read) {
    ReadAhead<T> reads(count, threads, std::move(read));
    std::vector<T> all;
    all.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        all.push_back(reads.Take(i));
    }
    return all;
}

}  // namespace zr9
