#include "features/assessments/assessment_grouping.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace mh {

std::vector<Assessment> markCompleted(std::vector<Assessment> assessments,
                                      const std::vector<UserAssessmentValue>& values) {
    // One set of answered ids instead of a scan of the values per assessment.
    QSet<qint64> answered;
    answered.reserve(qsizetype(values.size()));
    for (const UserAssessmentValue& value : values)
        answered.insert(value.assessmentId);

    for (Assessment& assessment : assessments)
        assessment.isCompleted = answered.contains(assessment.id);
    return assessments;
}

namespace {

std::vector<AssessmentInfo> singleEntries(const std::vector<Assessment>& assessments,
                                          bool withThumbnailOnly) {
    std::vector<AssessmentInfo> entries;
    entries.reserve(assessments.size());
    for (const Assessment& assessment : assessments) {
        if (!withThumbnailOnly || !assessment.assessmentThumbnail.isEmpty())
            entries.push_back(AssessmentInfo::forAssessment(assessment));
    }
    return entries;
}

} // namespace

std::vector<AssessmentCategory>
groupAssessments(const std::vector<Assessment>& flagged,
                 const std::vector<wire::AssessmentCategory>& wireCategories) {
    if (wireCategories.empty())
        return {AssessmentCategory{.assessmentInfos = singleEntries(flagged, false)}};

    // Positions in flagged per series id, in flagged order: one pass instead of one per series.
    QHash<qint64, std::vector<size_t>> membersBySeries;
    for (size_t i = 0; i < flagged.size(); ++i) {
        if (flagged[i].assessmentSeriesId)
            membersBySeries[*flagged[i].assessmentSeriesId].push_back(i);
    }
    // Every category without series lists the same entries: built once.
    std::optional<std::vector<AssessmentInfo>> withThumbnail;

    std::vector<AssessmentCategory> categories;
    categories.reserve(wireCategories.size());
    for (const wire::AssessmentCategory& wireCategory : wireCategories) {
        std::vector<AssessmentInfo> entries;
        if (wireCategory.assessmentSeries.empty()) {
            if (!withThumbnail)
                withThumbnail = singleEntries(flagged, true);
            entries = *withThumbnail;
        } else {
            entries.reserve(wireCategory.assessmentSeries.size());
            for (const AssessmentSerie& serie : wireCategory.assessmentSeries) {
                std::vector<Assessment> members;
                const auto found = membersBySeries.constFind(serie.id);
                if (found != membersBySeries.cend()) {
                    members.reserve(found->size());
                    for (size_t i : *found)
                        members.push_back(flagged[i]);
                }
                entries.push_back(AssessmentInfo::forSeries(serie, std::move(members)));
            }
        }
        categories.push_back({.id = wireCategory.id,
                              .name = wireCategory.name,
                              .order = wireCategory.order,
                              .assessmentInfos = std::move(entries)});
    }
    return categories;
}

} // namespace mh
