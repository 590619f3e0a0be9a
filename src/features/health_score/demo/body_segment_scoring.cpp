/*
 * Turns stored assessment answers into a health score and a list of body segments with a status.
 * The constructor checks the seed and keeps each segment with its scales; judge() then gives every
 * segment with a usable answer a mean between 0 and 1, where 1 is best. score() averages those
 * means and flags() sorts them into three colours, so both judge the same answers alike. Bad seed
 * data throws at construction, while answers that are not numbers are skipped later.
 */
#include "body_segment_scoring.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace mh {

namespace {

// The checks run in this order because a const object may not be indexed with a missing key. The
// result refers into the object passed in, so callers copy what they keep.
const Json& required(const Json& object, const char* key, bool (Json::*hasType)() const noexcept,
                     const char* what) {
    if (!object.is_object() || !object.contains(key) || !(object[key].*hasType)())
        throw std::runtime_error(std::string("health score seed: \"") + key + "\" must be " + what);
    return object[key];
}

std::optional<double> number(const Json& text) {
    if (!text.is_string())
        return std::nullopt;
    bool ok = false;
    const double value = QString::fromStdString(text.get<std::string>()).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The weaker side of a two-sided answer, or the plain value; none when nothing reads as a
// number.
std::optional<double> answerScore(const Json& stored, double worst, double best) {
    std::optional<double> weakest;
    for (const char* key : {"value", "left_value", "right_value"}) {
        const std::optional<double> value = number(stored.value(key, Json()));
        if (!value)
            continue;
        // Works in both directions, since worst may be the larger number: with worst 20 and best
        // 10, an answer of 12 scores 0.8. Results beyond either end are clamped, and the
        // constructor keeps the divisor from being zero.
        const double score = std::clamp((*value - worst) / (best - worst), 0.0, 1.0);
        weakest = weakest ? std::min(*weakest, score) : score;
    }
    return weakest;
}

// Lower is worse, so sorting by it puts RED first. The limits belong to the better band: 0.3 is
// YELLOW and 0.6 is GREEN.
int severity(double score) {
    return score < 0.3 ? 0 : score < 0.6 ? 1 : 2;
}

const char* status(double score) {
    static const char* const names[] = {"RED", "YELLOW", "GREEN"};
    return names[severity(score)];
}

} // namespace

BodySegmentScoring::BodySegmentScoring(const Json& seed, const AssessmentCatalogue& catalogue) {
    QSet<qint64> ids;
    for (const Json& segment : required(seed, "body_segments", &Json::is_array, "an array")) {
        Segment parsed{required(segment, "body_segment_id", &Json::is_number_integer, "an integer")
                           .get<qint64>(),
                       required(segment, "label", &Json::is_string, "a text").get<std::string>(),
                       {}};
        if (ids.contains(parsed.id))
            throw std::runtime_error("health score seed: body segment " +
                                     std::to_string(parsed.id) + " repeats");
        ids.insert(parsed.id);
        for (const Json& scale : required(segment, "assessments", &Json::is_array, "an array")) {
            const Scale s{required(scale, "assessment_id", &Json::is_number_integer, "an integer")
                              .get<qint64>(),
                          required(scale, "worst", &Json::is_number, "a number").get<double>(),
                          required(scale, "best", &Json::is_number, "a number").get<double>()};
            if (!catalogue.find(s.assessmentId))
                throw std::runtime_error("health score seed: no assessment has the id " +
                                         std::to_string(s.assessmentId));
            if (s.worst == s.best)
                throw std::runtime_error("health score seed: the scale of assessment " +
                                         std::to_string(s.assessmentId) + " has no length");
            parsed.scales.push_back(s);
        }
        m_segments.push_back(std::move(parsed));
    }
}

std::vector<BodySegmentScoring::Judged> BodySegmentScoring::judge(const Json& values) const {
    // Points into values, which must outlive this map; if an assessment occurs twice, the later
    // entry wins.
    QHash<qint64, const Json*> answers;
    for (const Json& stored : values)
        answers.insert(stored.at("assessment_id").get<qint64>(), &stored);

    std::vector<Judged> judged;
    for (const Segment& segment : m_segments) {
        double sum = 0;
        int answered = 0;
        for (const Scale& scale : segment.scales) {
            const auto answer = answers.constFind(scale.assessmentId);
            // An unanswered assessment is left out of the mean rather than counted as zero.
            if (answer == answers.cend())
                continue;
            if (const auto score = answerScore(**answer, scale.worst, scale.best)) {
                sum += *score;
                ++answered;
            }
        }
        if (answered > 0)
            judged.push_back({&segment, sum / answered});
    }
    return judged;
}

Json BodySegmentScoring::score(const Json& values) const {
    const std::vector<Judged> judged = judge(values);
    // Null tells "nothing to score" apart from a real score of 0, and avoids dividing by zero
    // below.
    if (judged.empty())
        return {{"movement_health_score", nullptr}};
    double sum = 0;
    for (const Judged& j : judged)
        sum += j.score;
    // Segments count equally, however many answers each has: means of 0.5 and 0.8 give 65.
    return {{"movement_health_score", qint64(std::lround(100 * sum / double(judged.size())))}};
}

Json BodySegmentScoring::flags(const Json& values) const {
    std::vector<Judged> judged = judge(values);
    // Stable and by colour only, so segments of one colour keep the seed's order even when their
    // scores differ.
    std::stable_sort(judged.begin(), judged.end(), [](const Judged& a, const Judged& b) {
        return severity(a.score) < severity(b.score);
    });
    Json flags = Json::array();
    for (const Judged& j : judged)
        flags.push_back({{"body_segment_id", j.segment->id},
                         {"status", status(j.score)},
                         {"label", j.segment->label}});
    return flags;
}

} // namespace mh
