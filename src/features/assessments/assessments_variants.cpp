/*
 * Converts assessment records and screen states into nested QVariantMaps for QML, and reads
 * assessments and their available values back. Each toVariant() overload handles one record and
 * calls the others for nested ones, through listOf() where there are several. The writing and
 * reading halves share nothing but their key strings: a key renamed on one side raises no lookup
 * error, and the field simply reads back as its default.
 */
#include "features/assessments/assessments_variants.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace mh {

namespace {

// fromValue(nullptr) gives QML a real null, where a default-constructed QVariant would arrive as
// undefined. An id of 0 is still a value and stays distinct from null.
QVariant optionalId(const std::optional<qint64>& id) {
    return id ? QVariant::fromValue(*id) : QVariant::fromValue(nullptr);
}

QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

// Undoes optionalId(). An absent key yields an invalid variant and a stored null a null one; both
// mean no id. Without this check toLongLong() would turn either into the id 0.
std::optional<qint64> idFrom(const QVariant& variant) {
    if (!variant.isValid() || variant.isNull())
        return std::nullopt;
    return variant.toLongLong();
}

// Keeps the order and length of the records. Each element is appended as a single QVariant holding
// a map, and overload resolution on the record type picks the conversion.
template <typename List> QVariantList listOf(const List& records) {
    QVariantList list;
    list.reserve(qsizetype(records.size()));
    for (const auto& record : records)
        list << toVariant(record);
    return list;
}

// A QStringList is stored in the map as one value, which toStringList() in assessmentFromVariant()
// takes out again.
QStringList textsOf(const std::vector<QString>& texts) {
    return QStringList(texts.begin(), texts.end());
}

// The posted shape: { "12": "3" } or { "12": { "left_value": "2", "right_value": "4" } }.
QVariantMap valuesMap(const AssessmentValues& values) {
    // QVariantMap sorts its keys as text, so id 10 comes before id 9 here, unlike in a map keyed
    // by number.
    QVariantMap map;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // get_if returns null unless the value holds two sides, and then the plain text is taken
        // with std::get. The choice is made per entry, so one map may mix both shapes.
        const auto* sides = std::get_if<BilateralValue>(&it.value());
        map.insert(QString::number(it.key()),
                   sides ? QVariant(QVariantMap{{QStringLiteral("left_value"), sides->leftValue},
                                                {QStringLiteral("right_value"), sides->rightValue}})
                         : QVariant(std::get<QString>(it.value())));
    }
    return map;
}

} // namespace

// These names go into the state maps below, whereas the status property of AssessmentSeriesState
// exposes a number; comparisons in QML must match the source they read from.
QString statusName(FormSubmissionStatus status) {
    switch (status) {
    case FormSubmissionStatus::initial:
        return QStringLiteral("initial");
    case FormSubmissionStatus::inProgress:
        return QStringLiteral("inProgress");
    case FormSubmissionStatus::success:
        return QStringLiteral("success");
    case FormSubmissionStatus::failure:
        return QStringLiteral("failure");
    }
    // The switch has no default, which lets compilers warn when an enumerator lacks a case. A
    // value outside the enumeration must not get here, as reaching this line is undefined
    // behaviour.
    Q_UNREACHABLE();
}

QVariant toVariant(const AvailableAssessmentValue& value) {
    return QVariantMap{
        {QStringLiteral("id"), QVariant::fromValue(value.id)},
        {QStringLiteral("description"), value.description},
        {QStringLiteral("assessmentId"), QVariant::fromValue(value.assessmentId)},
        {QStringLiteral("value"), value.value},
        {QStringLiteral("assessmentValueImage"), value.assessmentValueImage},
    };
}

// Writes the same keys that assessmentFromVariant() reads, so a new field needs an entry in both.
// The three optional ids go through optionalId() to keep "none" apart from 0, and the type is
// written as its label because the reader parses that label.
QVariant toVariant(const Assessment& a) {
    return QVariantMap{
        {QStringLiteral("id"), QVariant::fromValue(a.id)},
        {QStringLiteral("partnerId"), QVariant::fromValue(a.partnerId)},
        {QStringLiteral("label"), a.label},
        {QStringLiteral("assessmentThumbnail"), a.assessmentThumbnail},
        {QStringLiteral("assessmentVideo"), a.assessmentVideo},
        {QStringLiteral("assessmentType"), assessmentTypeLabel(a.assessmentType)},
        {QStringLiteral("assessmentSeriesId"), optionalId(a.assessmentSeriesId)},
        {QStringLiteral("assessmentCategoryId"), optionalId(a.assessmentCategoryId)},
        {QStringLiteral("cues"), textsOf(a.cues)},
        {QStringLiteral("description"), a.description},
        {QStringLiteral("availableAssessmentValues"), listOf(a.availableAssessmentValues)},
        {QStringLiteral("isBilateral"), a.isBilateral},
        {QStringLiteral("isCompleted"), a.isCompleted},
        {QStringLiteral("assessmentQuestion"), a.assessmentQuestion},
        {QStringLiteral("answeringDirections"), a.answeringDirections},
        {QStringLiteral("subAssessmentOrder"), QVariant::fromValue(a.subAssessmentOrder)},
        {QStringLiteral("primaryAssessmentId"), optionalId(a.primaryAssessmentId)},
    };
}

QVariant toVariant(const AssessmentInfo& info) {
    return QVariantMap{
        {QStringLiteral("id"), QVariant::fromValue(info.id)},
        {QStringLiteral("name"), info.name},
        {QStringLiteral("order"), QVariant::fromValue(info.order)},
        {QStringLiteral("description"), info.description},
        {QStringLiteral("thumbnail"), info.thumbnail},
        {QStringLiteral("isCompleted"), info.isCompleted},
        {QStringLiteral("assessmentSeriesId"), optionalId(info.assessmentSeriesId)},
        {QStringLiteral("assessmentId"), optionalId(info.assessmentId)},
        {QStringLiteral("assessments"), listOf(info.assessments)},
    };
}

// Carries the whole tree: rows, their member assessments, and the available values of each. The
// result is a snapshot, so later changes to the category do not show in it.
QVariant toVariant(const AssessmentCategory& category) {
    return QVariantMap{
        {QStringLiteral("id"), QVariant::fromValue(category.id)},
        {QStringLiteral("name"), category.name},
        {QStringLiteral("order"), QVariant::fromValue(category.order)},
        {QStringLiteral("assessmentInfos"), listOf(category.assessmentInfos)},
    };
}

QVariant toVariant(const AssessmentsCounter& counter) {
    return QVariantMap{
        {QStringLiteral("completed"), counter.completed},
        {QStringLiteral("total"), counter.total},
        {QStringLiteral("text"), counter.text()},
    };
}

// Derived entries are computed at the moment of conversion, so the state has to be converted again
// after each change. answers holds the texts as entered, while mapValues holds them keyed by id
// for posting.
QVariant toVariant(const AssessmentInputState& state) {
    return QVariantMap{
        {QStringLiteral("assessment"), toVariant(state.assessment)},
        {QStringLiteral("answers"), textsOf(state.answers)},
        {QStringLiteral("answer"), state.answer},
        {QStringLiteral("status"), statusName(state.status)},
        {QStringLiteral("isValid"), state.isValid()},
        {QStringLiteral("mapValues"), valuesMap(state.mapValues())},
        {QStringLiteral("confirmButtonLabel"), optionalText(state.confirmButtonLabel())},
        {QStringLiteral("sideLabel"), state.sideLabel()},
        {QStringLiteral("inputKey"), state.inputKey()},
    };
}

// The ids become decimal text because QVariantMap takes string keys: an answer "3" for id 12 is
// stored as "12": "3". Here a missing button label is null, while the state's own buttonText
// property gives an empty text.
QVariant toVariant(const AssessmentSeriesState& state) {
    QVariantMap answers;
    for (auto it = state.answers.begin(); it != state.answers.end(); ++it)
        answers.insert(QString::number(it.key()), it.value());
    return QVariantMap{
        {QStringLiteral("assessmentInfo"), toVariant(state.assessmentInfo)},
        {QStringLiteral("currentAssessment"), toVariant(state.currentAssessment)},
        {QStringLiteral("totalQuestions"), state.totalQuestions},
        {QStringLiteral("currentNumberQuestion"), state.currentNumberQuestion},
        {QStringLiteral("answers"), answers},
        {QStringLiteral("currentAnswerQuestion"), state.currentAnswerQuestion},
        {QStringLiteral("assessments"), listOf(state.assessments)},
        {QStringLiteral("status"), statusName(state.status)},
        {QStringLiteral("isValid"), state.isValid()},
        {QStringLiteral("questionHeader"), state.questionHeader()},
        {QStringLiteral("buttonLabel"), optionalText(state.buttonLabel())},
        {QStringLiteral("inputKey"), QString::number(state.currentAssessment.id)},
    };
}

// Anything that is not a list gives no values. Items are not filtered: one that is not a map, or
// lacks keys, still adds a record with ids of 0 and empty texts, so positions match the input.
AvailableValues availableValuesFromVariant(const QVariant& variant) {
    AvailableValues values;
    for (const QVariant& item : variant.toList()) {
        const QVariantMap map = item.toMap();
        values.push_back({
            .id = map.value(QStringLiteral("id")).toLongLong(),
            .description = map.value(QStringLiteral("description")).toString(),
            .assessmentId = map.value(QStringLiteral("assessmentId")).toLongLong(),
            .value = map.value(QStringLiteral("value")).toString(),
            .assessmentValueImage = map.value(QStringLiteral("assessmentValueImage")).toString(),
        });
    }
    return values;
}

// Reads leniently except for the type: missing numbers become 0, missing texts empty and missing
// flags false, but the type label must be one that assessmentTypeFromLabel() knows.
Assessment assessmentFromVariant(const QVariant& variant) {
    const QVariantMap map = variant.toMap();
    const auto text = [&map](const char* key) { return map.value(QLatin1String(key)).toString(); };
    // For required numbers, where null and absent both become 0. Optional ids use idFrom()
    // instead, so a null primaryAssessmentId comes back as no id.
    const auto number = [&map](const char* key) {
        return map.value(QLatin1String(key)).toLongLong();
    };
    std::vector<QString> cues;
    // toStringList() also accepts a QVariantList of texts, and an absent key gives no cues.
    for (const QString& cue : map.value(QStringLiteral("cues")).toStringList())
        cues.push_back(cue);
    return {
        .id = number("id"),
        .partnerId = number("partnerId"),
        .label = text("label"),
        .assessmentThumbnail = text("assessmentThumbnail"),
        .assessmentVideo = text("assessmentVideo"),
        .assessmentType = assessmentTypeFromLabel(text("assessmentType"), "assessmentType"),
        .assessmentSeriesId = idFrom(map.value(QStringLiteral("assessmentSeriesId"))),
        .assessmentCategoryId = idFrom(map.value(QStringLiteral("assessmentCategoryId"))),
        .cues = std::move(cues),
        .description = text("description"),
        .availableAssessmentValues =
            availableValuesFromVariant(map.value(QStringLiteral("availableAssessmentValues"))),
        .isBilateral = map.value(QStringLiteral("isBilateral")).toBool(),
        .isCompleted = map.value(QStringLiteral("isCompleted")).toBool(),
        .assessmentQuestion = text("assessmentQuestion"),
        .answeringDirections = text("answeringDirections"),
        .subAssessmentOrder = number("subAssessmentOrder"),
        .primaryAssessmentId = idFrom(map.value(QStringLiteral("primaryAssessmentId"))),
    };
}

} // namespace mh
