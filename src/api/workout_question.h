#pragma once

#include "api/question_answer.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <vector>

namespace mh {

// One question of the session builder with its answer options. Built in memory; it has no
// decoding.
struct WorkoutQuestion {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(std::vector<mh::QuestionAnswer> answers MEMBER answers)
    Q_PROPERTY(bool multipleChoice MEMBER multipleChoice)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString answersSelected MEMBER answersSelected)

public:
    qint64 id = 0;
    QString question;
    std::vector<QuestionAnswer> answers;
    bool expanded = false;
    bool multipleChoice = false;
    QString type;            // the short title
    QString icon;            // asset path
    QString answersSelected; // descriptions of the selected answers, one per line

    bool operator==(const WorkoutQuestion&) const = default;

    Json toJson() const;
    QString toString() const;
};

size_t qHash(const WorkoutQuestion& question, size_t seed = 0) noexcept;

} // namespace mh
