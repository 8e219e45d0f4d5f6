#pragma once

#include <gtest/gtest.h>

#include "common/Error.h"

namespace zr9::test {

// The error that `action` fails with; a test failure when it does not fail.
template <typename Action>
Error ErrorOf(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    ADD_FAILURE() << "no error was raised";
    return Error("(no error)");
}

}  // namespace zr9::test
