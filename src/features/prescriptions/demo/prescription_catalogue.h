#pragma once

#include "foundation/record.h"

#include <QHash>
#include <QString>

#include <vector>

namespace mh {

// The exercises the demo can prescribe, and which exercises each body segment gets.
class PrescriptionCatalogue {
public:
    // seed: {"exercises": [exercise in the wire form, plus an optional "needs_equipment"],
    // "body_segments": [{"body_segment_id", "label", "exercise_ids"}]}. Throws
    // std::runtime_error when an entry is malformed, an id repeats or names no exercise.
    explicit PrescriptionCatalogue(const Json& seed);

    struct Segment {
        qint64 id;
        std::string label;
        std::vector<qint64> exerciseIds;
    };

    const std::vector<Segment>& segments() const { return m_segments; }
    // The exercise in the wire form; null when there is none of that id.
    const Json* find(qint64 id) const;
    bool needsEquipment(qint64 id) const;

private:
    QHash<qint64, Json> m_exercises; // wire form
    QHash<qint64, bool> m_equipment;
    std::vector<Segment> m_segments;
};

} // namespace mh
