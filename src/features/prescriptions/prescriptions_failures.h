#pragma once

// The repository's typed failures. They carry no message of their own; the client error that
// caused one, where there was one, is nested in it (std::rethrow_if_nested).

#include <exception>

namespace mh {

struct GetBodySegmentExercisesFailure : std::exception {
    const char* what() const noexcept override { return "GetBodySegmentExercisesFailure"; }
};

struct GetPrescribedExerciseFailure : std::exception {
    const char* what() const noexcept override { return "GetPrescribedExerciseFailure"; }
};

} // namespace mh
