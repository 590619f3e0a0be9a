#pragma once

// The repository's typed failures. They carry no message of their own; the client error that
// caused one, where there was one, is nested in it (std::rethrow_if_nested).

#include <exception>

namespace mh {

struct GetAssessmentsFailure : std::exception {
    const char* what() const noexcept override { return "GetAssessmentsFailure"; }
};

struct GetAssessmentCategoriesFailure : std::exception {
    const char* what() const noexcept override { return "GetAssessmentCategoriesFailure"; }
};

struct GetAssessmentFailure : std::exception {
    const char* what() const noexcept override { return "GetAssessmentFailure"; }
};

struct SubmitAssessmentValue : std::exception {
    const char* what() const noexcept override { return "SubmitAssessmentValue"; }
};

} // namespace mh
