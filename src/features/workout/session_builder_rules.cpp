/*
 * Decides from a question's position, its predecessor's answer text and its type how its tile
 * behaves.
 */
#include "features/workout/session_builder_rules.h"

namespace mh {

bool SessionBuilderRules::canOpen(const std::vector<WorkoutQuestion>& questions, int index) const {
    if (index < 0 || size_t(index) >= questions.size())
        return false;
    return index == 0 || !questions[size_t(index) - 1].answersSelected.isEmpty();
}

QSizeF SessionBuilderRules::answerButtonSize(const QString& type) const {
    // These are the untranslated type texts set in sessionQuestions; "Time" takes the last size.
    if (type == QLatin1String("Equipment"))
        return {140, 40};
    if (type == QLatin1String("Body Area"))
        return {350, 53};
    if (type == QLatin1String("Focus"))
        return {93, 166};
    return {75, 75};
}

} // namespace mh
