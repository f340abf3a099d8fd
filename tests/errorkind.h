#pragma once

#include "platform/error/error.h"

#include <optional>

// The kind of the nurivox::Error that f throws; nullopt when it returns.
// Other exceptions pass through and fail the test.
template <typename F>
std::optional<nurivox::Error::Kind> thrownKind(F&& f)
{
    try {
        f();
    } catch (const nurivox::Error& e) {
        return e.kind();
    }
    return std::nullopt;
}
