#pragma once

#include "api/workout_question.h"

#include <QObject>
#include <QSizeF>
#include <QString>

#include <vector>

namespace mh {

// The session builder page's rules for QML: which question tiles may open, and how large the
// answer buttons of a question are.
class SessionBuilderRules : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The first question always; any other once the one before it has an answer.
    Q_INVOKABLE bool canOpen(const std::vector<mh::WorkoutQuestion>& questions, int index) const;
    // By the question's type: each kind of answer has the shape of its text.
    Q_INVOKABLE QSizeF answerButtonSize(const QString& type) const;
};

} // namespace mh
