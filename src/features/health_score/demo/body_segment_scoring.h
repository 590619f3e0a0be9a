#pragma once

#include "assessment_catalogue.h"
#include "foundation/record.h"

#include <QString>

#include <vector>

namespace mh {

// Turns a user's stored assessment answers into a movement health score and body flags.
//
// Each body segment of the seed names the assessments that judge it, with the answer value
// that counts as worst and the one that counts as best (either may be the larger). An answer
// scores its place between the two, from 0 to 1; a two-sided answer scores its weaker side.
// A segment scores the mean of its answered assessments, and is flagged only when at least one
// of them is answered: "RED" below 0.3, "YELLOW" below 0.6, otherwise "GREEN". The score is the
// mean of the flagged segments' scores out of 100, or none when no segment is flagged.
class BodySegmentScoring {
public:
    // seed: {"body_segments": [{"body_segment_id", "label", "assessments": [{"assessment_id",
    // "worst", "best"}]}]}. Throws std::runtime_error when a segment is malformed, an id
    // repeats, an assessment is unknown or a scale has no length.
    BodySegmentScoring(const Json& seed, const AssessmentCatalogue& catalogue);

    // values: the user's answers in the wire form of the stored assessment values.
    // {"movement_health_score": integer or null}.
    Json score(const Json& values) const;
    // The flags in the wire form, the weakest first and otherwise in seed order.
    Json flags(const Json& values) const;

private:
    struct Scale {
        qint64 assessmentId;
        double worst;
        double best;
    };
    struct Segment {
        qint64 id;
        std::string label;
        std::vector<Scale> scales;
    };
    struct Judged {
        const Segment* segment;
        double score;
    };

    std::vector<Judged> judge(const Json& values) const;

    std::vector<Segment> m_segments;
};

} // namespace mh
