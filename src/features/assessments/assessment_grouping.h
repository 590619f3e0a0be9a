#pragma once

// The pure steps of the assessments page's data: completion marks and grouping into categories.
// They take and give plain records, so they are measured and reasoned about without HTTP.

#include "api/assessment.h"
#include "api/assessment_category.h"
#include "api/user_assessment_value.h"
#include "features/assessments/assessment_category.h"

#include <vector>

namespace mh {

// The assessments in their order, each completed when some stored value names its id. Takes the
// list by value: a caller that hands over its own list pays for no copy of it.
std::vector<Assessment> markCompleted(std::vector<Assessment> assessments,
                                      const std::vector<UserAssessmentValue>& values);

// In the order of the wire categories: a category with series gets one entry per series (its
// members are the flagged assessments of that series id, none needed); a category without series
// gets one entry per flagged assessment with a thumbnail, whatever its category id. No wire
// categories at all give one fallback category of every flagged assessment. Nothing is sorted.
// Takes the list by value, as markCompleted does: the members of the series move out of it.
std::vector<AssessmentCategory>
groupAssessments(std::vector<Assessment> flagged,
                 const std::vector<wire::AssessmentCategory>& wireCategories);

} // namespace mh
