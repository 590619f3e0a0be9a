#pragma once

#include "assessment_catalogue.h"
#include "assessment_values_store.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace mh {

struct AssessmentSubmission {
    QString userId;
    std::vector<AssessmentAnswer> answers;

    bool operator==(const AssessmentSubmission&) const = default;
};

// Reads the body of a POST of assessment values: an array holding one object with "user_id"
// and "assessment_values", whose keys are ids of known assessments as decimal text and whose
// values are non-empty texts, or for a two-sided test an object with "left_value" and
// "right_value". Throws BadRequest saying what is wrong; nothing is taken from a body that
// fails anywhere.
AssessmentSubmission parseAssessmentSubmission(const QByteArray& body,
                                               const AssessmentCatalogue& catalogue);

} // namespace mh
