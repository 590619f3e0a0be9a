#pragma once

#include "foundation/record.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace mh {

// One answer as submitted: a plain value, or a left and a right value for a two-sided test.
struct AssessmentAnswer {
    qint64 assessmentId = 0;
    qint64 partnerId = 0;
    std::optional<QString> value;
    std::optional<QString> leftValue;
    std::optional<QString> rightValue;

    bool operator==(const AssessmentAnswer&) const = default;
};

// The answers each user has given while the server runs, in memory only.
class AssessmentValuesStore {
public:
    // A new answer to an assessment the user has answered before replaces the earlier one.
    void store(const QString& userId, const std::vector<AssessmentAnswer>& answers);

    // The user's answers as a JSON array of user assessment values, oldest first.
    Json valuesJson(const QString& userId) const;

private:
    struct StoredAnswer {
        qint64 id;
        AssessmentAnswer answer;
    };
    struct UserAnswers {
        qint64 tavoUserId;
        std::vector<StoredAnswer> answers;
    };

    QHash<QString, UserAnswers> m_users;
    qint64 m_lastValueId = 0;
};

} // namespace mh
