#pragma once

namespace Statistics {

// Carried by the result of the collection run's write step; nothing in the library produces one.
enum class Error {
    WriteFailed = 1,
};

} // namespace Statistics
