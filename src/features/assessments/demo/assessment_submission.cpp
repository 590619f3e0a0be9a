/*
 * Turns a posted body into a user id and a list of checked answers. The outer shape is tested
 * first, then each key is resolved to a catalogue assessment and its value read as plain text or
 * as two sides. The first fault raises BadRequest and no partial result gets out.
 */
#include "assessment_submission.h"

#include "bad_request.h"

#include "foundation/json_parse.h"

namespace mh {

namespace {

QString answerText(const Json& value, const std::string& where) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw BadRequest(where + " must be a non-empty text");
    return QString::fromStdString(value.get<std::string>());
}

qint64 assessmentId(const std::string& key) {
    bool ok = false;
    // The number is written back and compared with the key: "012" parses to 12, which prints as
    // "12" and differs. Text that is no number, or overflows 64 bits, clears ok.
    const qint64 id = QString::fromStdString(key).toLongLong(&ok);
    // Only the plain decimal form counts: "012", "+12" and " 12" name no assessment.
    if (!ok || QByteArray::number(id).toStdString() != key)
        throw BadRequest("\"" + key + "\" is not an assessment id");
    return id;
}

AssessmentAnswer answer(const std::string& key, const Json& value,
                        const AssessmentCatalogue& catalogue) {
    const qint64 id = assessmentId(key);
    const Json* assessment = catalogue.find(id);
    if (!assessment)
        throw BadRequest("no assessment has the id " + key);
    // Read without a check because the catalogue's constructor has ensured an integer partner_id
    // for every assessment; the same holds for is_bilateral below.
    AssessmentAnswer result{.assessmentId = id,
                            .partnerId = (*assessment)["partner_id"].get<qint64>()};
    const std::string where = "the answer to " + key;
    // A series posts one plain value even for a two-sided member, so a plain value is always
    // accepted; sides only for a two-sided assessment.
    if (!value.is_object()) {
        result.value = answerText(value, where);
        return result;
    }
    if (!(*assessment)["is_bilateral"].get<bool>())
        throw BadRequest(where + " has sides, but the assessment is one-sided");
    // A size of two with both names present leaves no room for a further member.
    if (value.size() != 2 || !value.contains("left_value") || !value.contains("right_value"))
        throw BadRequest(where + " must hold exactly \"left_value\" and \"right_value\"");
    result.leftValue = answerText(value["left_value"], where + " \"left_value\"");
    result.rightValue = answerText(value["right_value"], where + " \"right_value\"");
    return result;
}

} // namespace

AssessmentSubmission parseAssessmentSubmission(const QByteArray& body,
                                               const AssessmentCatalogue& catalogue) {
    Json json;
    try {
        json = parseJson(std::string_view(body.constData(), size_t(body.size())), "body");
    } catch (const DecodeError& error) {
        // Malformed JSON is reported as the same error type as a wrong shape, so callers handle
        // one kind of refusal.
        throw BadRequest(error.what());
    }
    if (!json.is_array() || json.size() != 1 || !json[0].is_object())
        throw BadRequest("the body must be an array holding one object");
    const Json& submission = json[0];
    // The order matters: presence is tested before the const lookup, which must not be used on a
    // missing key, and the type before the text is read.
    if (!submission.contains("user_id") || !submission["user_id"].is_string() ||
        submission["user_id"].get_ref<const std::string&>().empty())
        throw BadRequest("\"user_id\" must be a non-empty text");
    if (!submission.contains("assessment_values") || !submission["assessment_values"].is_object() ||
        submission["assessment_values"].empty())
        throw BadRequest("\"assessment_values\" must be an object with at least one answer");

    AssessmentSubmission result{QString::fromStdString(submission["user_id"].get<std::string>()),
                                {}};
    for (const auto& [key, value] : submission["assessment_values"].items())
        result.answers.push_back(answer(key, value, catalogue));
    return result;
}

} // namespace mh
