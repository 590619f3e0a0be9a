/*
 * Keeps each user's answers in memory and turns them into JSON rows that the health score's
 * scoring can read. Storing creates the user on first sight and then replaces or appends answer by
 * answer; reading looks the user up without creating one. Value ids come from one counter shared
 * by all users.
 */
#include "assessment_values_store.h"

#include <algorithm>

namespace mh {

namespace {

// The backend's own numbering of users; any stable number per user id serves.
constexpr qint64 firstTavoUserId = 1001;

Json optionalText(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

} // namespace

void AssessmentValuesStore::store(const QString& userId,
                                  const std::vector<AssessmentAnswer>& answers) {
    auto user = m_users.find(userId);
    // Entries are not removed here, so counting from the size stays unique: the first user gets
    // 1001, the second 1002.
    if (user == m_users.end())
        user = m_users.insert(userId, {firstTavoUserId + m_users.size(), {}});
    for (const auto& answer : answers) {
        auto& stored = user->answers;
        const auto earlier = std::find_if(stored.begin(), stored.end(), [&](const auto& s) {
            return s.answer.assessmentId == answer.assessmentId;
        });
        // A replaced answer keeps its value id and its place, so a retest does not move to the
        // end.
        if (earlier != stored.end())
            earlier->answer = answer;
        else
            stored.push_back({++m_lastValueId, answer});
    }
}

Json AssessmentValuesStore::valuesJson(const QString& userId) const {
    Json values = Json::array();
    const auto user = m_users.constFind(userId);
    if (user == m_users.cend())
        return values;
    for (const auto& [id, answer] : user->answers) {
        values.push_back({{"id", id},
                          {"user_id", userId.toStdString()},
                          {"tavo_user_id", user->tavoUserId},
                          {"partner_id", answer.partnerId},
                          {"assessment_id", answer.assessmentId},
                          {"value", optionalText(answer.value)},
                          {"left_value", optionalText(answer.leftValue)},
                          {"right_value", optionalText(answer.rightValue)}});
    }
    return values;
}

} // namespace mh
