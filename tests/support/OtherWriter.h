#pragma once

// Another ZR9 Manager writing a game folder, on POSIX systems: a child process that holds the
// folder's lock while this is in scope.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/GameFolderLock.h"

namespace zr9::test {

class TOtherWriter {
  public:
    explicit TOtherWriter(const std::filesystem::path& gameFolder) {
        int ready[2];
        int release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const GameFolderLock lock = GameFolderLock::Take(gameFolder);
            char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            (void)!::read(release[0], &byte, 1);  // until the test lets go
            std::_Exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the other writer took no lock";
        ::close(ready[0]);
    }
    TOtherWriter(const TOtherWriter&) = delete;
    TOtherWriter& operator=(const TOtherWriter&) = delete;
    ~TOtherWriter() { LetGo(); }

    // Lets go of the lock now; the child has ended when this returns.
    void LetGo() {
        if (child_ < 0) {
            return;
        }
        ::close(release_);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

  private:
    pid_t child_ = -1;
    int release_ = -1;
};

}  // namespace zr9::test
