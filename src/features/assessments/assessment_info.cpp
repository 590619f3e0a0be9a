/*
 * Builds the rows of the assessments page from a series or a single assessment, and gives them
 * equality, a hash, a text form and a navigation target. The factories set exactly one of
 * assessmentSeriesId and assessmentId; route and routeProperties both branch on the series id, so
 * the page opened and the id handed to it always match.
 */
#include "features/assessments/assessment_info.h"

#include <algorithm>
#include <tuple>

namespace mh {

namespace {
// Ties references, so comparing two rows copies no text, and the result must not outlive info. A
// field hashed in qHash but left out here would let equal rows hash differently.
auto identity(const AssessmentInfo& info) {
    return std::tie(info.id, info.name, info.order, info.description, info.thumbnail,
                    info.isCompleted, info.assessmentSeriesId, info.assessmentId);
}
} // namespace

bool AssessmentInfo::operator==(const AssessmentInfo& other) const {
    return identity(*this) == identity(other);
}

AssessmentInfo AssessmentInfo::forSeries(const AssessmentSerie& serie,
                                         std::vector<Assessment> members) {
    // Computed before members is moved into the row below. A series without members counts as not
    // completed.
    const bool completed = std::any_of(members.begin(), members.end(),
                                       [](const Assessment& a) { return a.isCompleted; });
    return {
        .id = serie.id,
        .name = serie.name,
        .order = serie.order,
        .description = serie.description,
        .thumbnail = serie.thumbnailUrl,
        .isCompleted = completed,
        .assessmentSeriesId = serie.id,
        .assessmentId = std::nullopt,
        .assessments = std::move(members),
    };
}

// Leaves assessmentSeriesId unset even when the assessment belongs to a series, so the row opens
// the single assessment and not its series.
AssessmentInfo AssessmentInfo::forAssessment(const Assessment& assessment) {
    return {
        .id = assessment.id,
        .name = assessment.label,
        .order = 0,
        .description = assessment.description,
        .thumbnail = assessment.assessmentThumbnail,
        .isCompleted = assessment.isCompleted,
        .assessmentSeriesId = std::nullopt,
        .assessmentId = assessment.id,
        .assessments = {},
    };
}

// Leaves the three texts of the source moved from, so the caller must not read them afterwards;
// singleEntries therefore picks this overload only for assessments outside a series.
AssessmentInfo AssessmentInfo::forAssessment(Assessment&& assessment) {
    return {
        .id = assessment.id,
        .name = std::move(assessment.label),
        .order = 0,
        .description = std::move(assessment.description),
        .thumbnail = std::move(assessment.assessmentThumbnail),
        .isCompleted = assessment.isCompleted,
        .assessmentSeriesId = std::nullopt,
        .assessmentId = assessment.id,
        .assessments = {},
    };
}

QString AssessmentInfo::toString() const {
    return RecordText("AssessmentInfo")
        .field("id", id)
        .field("name", name)
        .field("order", order)
        .field("description", description)
        .field("thumbnail", thumbnail)
        .field("isCompleted", isCompleted)
        .field("assessmentSeriesId", assessmentSeriesId)
        .field("assessmentId", assessmentId)
        .field("assessments", assessments)
        .done();
}

size_t qHash(const AssessmentInfo& info, size_t seed) noexcept {
    return hashFields(seed, info.id, info.name, info.order, info.description, info.thumbnail,
                      info.isCompleted, info.assessmentSeriesId, info.assessmentId);
}

QString AssessmentInfo::route() const {
    return assessmentSeriesId ? QStringLiteral("assessment-series") : QStringLiteral("assessment");
}

QVariantMap AssessmentInfo::routeProperties() const {
    if (assessmentSeriesId)
        return {{QStringLiteral("seriesId"), QVariant::fromValue(*assessmentSeriesId)}};
    // The 0 only appears for a row built without a factory, where neither id is set.
    return {{QStringLiteral("assessmentId"), QVariant::fromValue(assessmentId.value_or(0))}};
}

} // namespace mh
