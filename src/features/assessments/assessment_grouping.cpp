#include "features/assessments/assessment_grouping.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>

namespace mh {

std::vector<Assessment> markCompleted(std::vector<Assessment> assessments,
                                      const std::vector<UserAssessmentValue>& values) {
    // The assessments' positions by id, probed by every value: a table the size of the list,
    // which stays in the cache better than one of all the values, and the marks in a compact
    // array of their own, so that a value reads no assessment. Ids may repeat: each position
    // links to the previous one of its id.
    constexpr size_t none = std::numeric_limits<size_t>::max();
    QHash<qint64, size_t> lastOfId;
    lastOfId.reserve(qsizetype(assessments.size()));
    std::vector<size_t> previousOfId(assessments.size(), none);
    for (size_t i = 0; i < assessments.size(); ++i) {
        const auto found = lastOfId.find(assessments[i].id);
        if (found == lastOfId.end())
            lastOfId.insert(assessments[i].id, i);
        else
            previousOfId[i] = std::exchange(*found, i);
    }
    std::vector<char> answered(assessments.size(), 0);
    for (const UserAssessmentValue& value : values) {
        const auto found = lastOfId.constFind(value.assessmentId);
        if (found == lastOfId.cend() || answered[*found])
            continue;
        for (size_t i = *found; i != none; i = previousOfId[i])
            answered[i] = 1;
    }
    for (size_t i = 0; i < assessments.size(); ++i)
        assessments[i].isCompleted = answered[i];
    return assessments;
}

namespace {

QList<AssessmentInfo> singleEntries(const std::vector<Assessment>& assessments,
                                    bool withThumbnailOnly) {
    QList<AssessmentInfo> entries;
    entries.reserve(qsizetype(assessments.size()));
    for (const Assessment& assessment : assessments) {
        if (!withThumbnailOnly || !assessment.assessmentThumbnail.isEmpty())
            entries.push_back(AssessmentInfo::forAssessment(assessment));
    }
    return entries;
}

} // namespace

std::vector<AssessmentCategory>
groupAssessments(std::vector<Assessment> flagged,
                 const std::vector<wire::AssessmentCategory>& wireCategories) {
    if (wireCategories.empty())
        return {AssessmentCategory{.assessmentInfos = singleEntries(flagged, false)}};

    // Every category without series lists the same entries: built once, before the members
    // move out of flagged, and shared.
    const bool anyWithoutSeries =
        std::any_of(wireCategories.begin(), wireCategories.end(),
                    [](const wire::AssessmentCategory& c) { return c.assessmentSeries.empty(); });
    const QList<AssessmentInfo> withThumbnail =
        anyWithoutSeries ? singleEntries(flagged, true) : QList<AssessmentInfo>();

    // The members of each series, in flagged order: one pass instead of one per series. Each
    // assessment has one series, so it moves into its members, and the members move into the
    // series' last entry (a series that several categories list is copied for the others).
    QHash<qint64, std::vector<Assessment>> membersBySeries;
    QHash<qint64, size_t> memberCounts;
    for (const Assessment& assessment : flagged) {
        if (const auto series = assessment.assessmentSeriesId)
            ++memberCounts[*series];
    }
    for (Assessment& assessment : flagged) {
        if (const auto series = assessment.assessmentSeriesId) {
            std::vector<Assessment>& members = membersBySeries[*series];
            if (members.empty())
                members.reserve(memberCounts.value(*series));
            members.push_back(std::move(assessment));
        }
    }
    QHash<qint64, int> usesLeft;
    for (const wire::AssessmentCategory& wireCategory : wireCategories) {
        for (const AssessmentSerie& serie : wireCategory.assessmentSeries)
            ++usesLeft[serie.id];
    }
    const auto membersOf = [&](qint64 series) {
        return --usesLeft[series] == 0 ? membersBySeries.take(series)
                                       : membersBySeries.value(series);
    };

    std::vector<AssessmentCategory> categories;
    categories.reserve(wireCategories.size());
    for (const wire::AssessmentCategory& wireCategory : wireCategories) {
        QList<AssessmentInfo> entries;
        if (wireCategory.assessmentSeries.empty()) {
            entries = withThumbnail;
        } else {
            entries.reserve(qsizetype(wireCategory.assessmentSeries.size()));
            for (const AssessmentSerie& serie : wireCategory.assessmentSeries)
                entries.push_back(AssessmentInfo::forSeries(serie, membersOf(serie.id)));
        }
        categories.push_back({.id = wireCategory.id,
                              .name = wireCategory.name,
                              .order = wireCategory.order,
                              .assessmentInfos = std::move(entries)});
    }
    return categories;
}

} // namespace mh
