#pragma once

#include "foundation/record.h"

#include <QObject>
#include <QString>

namespace mh {

// The three switches of spoken audio during a guided exercise.
struct AudioSettings {
    Q_GADGET
    Q_PROPERTY(bool audioName MEMBER audioName)
    Q_PROPERTY(bool timingCues MEMBER timingCues)
    Q_PROPERTY(bool formTips MEMBER formTips)
public:
    bool audioName = true;  // the exercise's spoken name
    bool timingCues = true; // the count-down and half-way sounds
    bool formTips = true;   // the spoken form tips

    bool operator==(const AudioSettings&) const = default;

    static AudioSettings fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const AudioSettings& settings, size_t seed = 0) noexcept;

} // namespace mh
