#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zr9 {

// How many threads read the scans' files at once: as many as the machine has cores, at most
// eight; more only queue at the disk.
int DefaultReadThreads();

// Reads items 0 to count - 1 on `threads` threads of its own, ahead of the caller, who takes
// each item in turn. The files a scan reads are independent of one another; what it reports and
// the records it fills keep the order of the items, whatever order the reads end in. What a
// read throws is thrown again when its item is taken. Items not taken when it is destroyed are
// dropped: the threads read no further item and are joined.
template <typename T>
class ReadAhead {
  public:
    ReadAhead(std::size_t count, int threads, std::function<T(std::size_t)> read)
        : read_(std::move(read)), items_(count) {
        const auto wanted = static_cast<std::size_t>(std::max(threads, 1));
        for (std::size_t t = 0; t < std::min(wanted, count); ++t) {
            threads_.emplace_back([this] { ReadItems(); });
        }
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    ~ReadAhead() {
        {
            const std::lock_guard lock(mutex_);
            next_ = items_.size();
        }
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    // Item i once it is read; throws what its read threw.
    T Take(std::size_t i) {
        std::unique_lock lock(mutex_);
        TItem& item = items_.at(i);
        read_done_.wait(lock, [&] { return item.Done; });
        if (item.Failure) {
            std::rethrow_exception(item.Failure);
        }
        return std::move(*item.Value);
    }

  private:
    struct TItem {
        bool Done = false;
        std::optional<T> Value;
        std::exception_ptr Failure;
    };

    void ReadItems() {
        for (;;) {
            std::size_t i = 0;
            {
                const std::lock_guard lock(mutex_);
                if (next_ >= items_.size()) {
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
                items_[i].Value = std::move(value);
                items_[i].Failure = std::move(failure);
                items_[i].Done = true;
            }
            read_done_.notify_all();
        }
    }

    const std::function<T(std::size_t)> read_;
    std::mutex mutex_;
    std::condition_variable read_done_;
    std::vector<TItem> items_;
    std::size_t next_ = 0;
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
