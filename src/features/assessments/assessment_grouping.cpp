#include "features/assessments/assessment_grouping.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>

namespace mh {

namespace {

constexpr size_t none = std::numeric_limits<size_t>::max();

// The last position of each assessment id. Ids are database keys, mostly dense: when they span
// no more than a few times the list's length, a table indexed by id answers with one probe that
// stays in the cache; otherwise a hash does.
class LastPositionOfId {
public:
    explicit LastPositionOfId(const std::vector<Assessment>& assessments) {
        if (assessments.empty())
            return;
        const auto [low, high] = std::minmax_element(
            assessments.begin(), assessments.end(),
            [](const Assessment& a, const Assessment& b) { return a.id < b.id; });
        m_low = low->id;
        const quint64 span = quint64(high->id) - quint64(m_low);
        if (span < 4 * quint64(assessments.size()) + 1024)
            m_table.assign(size_t(span) + 1, none);
        else
            m_hash.reserve(qsizetype(assessments.size()));
    }

    size_t find(qint64 id) const {
        if (m_table.empty())
            return m_hash.value(id, none);
        const quint64 offset = quint64(id) - quint64(m_low);
        return offset < m_table.size() ? m_table[size_t(offset)] : none;
    }

    // Stores position for id and gives the one it replaces.
    size_t replace(qint64 id, size_t position) {
        if (m_table.empty()) {
            const auto found = m_hash.find(id);
            if (found == m_hash.end()) {
                m_hash.insert(id, position);
                return none;
            }
            return std::exchange(*found, position);
        }
        return std::exchange(m_table[size_t(quint64(id) - quint64(m_low))], position);
    }

private:
    qint64 m_low = 0;
    std::vector<size_t> m_table;
    QHash<qint64, size_t> m_hash;
};

// One entry per assessment (with a thumbnail only, if asked). The texts of an assessment outside
// any series move into its entry, since nothing reads them after; a member of a series keeps its
// own for the series' entry.
QList<AssessmentInfo> singleEntries(std::vector<Assessment>& assessments, bool withThumbnailOnly) {
    QList<AssessmentInfo> entries;
    entries.reserve(qsizetype(assessments.size()));
    for (Assessment& assessment : assessments) {
        if (withThumbnailOnly && assessment.assessmentThumbnail.isEmpty())
            continue;
        if (assessment.assessmentSeriesId)
            entries.push_back(AssessmentInfo::forAssessment(assessment));
        else
            entries.push_back(AssessmentInfo::forAssessment(std::move(assessment)));
    }
    return entries;
}

} // namespace

std::vector<Assessment> markCompleted(std::vector<Assessment> assessments,
                                      const std::vector<UserAssessmentValue>& values) {
    // The marks go in a compact array of their own, so that a value reads no assessment. Ids may
    // repeat: each position links to the previous one of its id.
    LastPositionOfId lastOfId(assessments);
    std::vector<size_t> previousOfId(assessments.size(), none);
    for (size_t i = 0; i < assessments.size(); ++i)
        previousOfId[i] = lastOfId.replace(assessments[i].id, i);
    std::vector<char> answered(assessments.size(), 0);
    for (const UserAssessmentValue& value : values) {
        const size_t last = lastOfId.find(value.assessmentId);
        if (last == none || answered[last])
            continue;
        for (size_t i = last; i != none; i = previousOfId[i])
            answered[i] = 1;
    }
    for (size_t i = 0; i < assessments.size(); ++i)
        assessments[i].isCompleted = answered[i];
    return assessments;
}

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
