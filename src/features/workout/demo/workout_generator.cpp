/*
 * Builds a workout body from the catalogue for a choice of length, area, focus and equipment. Main
 * exercises are picked first, then up to three unused mobility exercises become the warm-up and
 * cool-down. What those leave of the requested time is shared among the main blocks and turned
 * into repetitions. Nothing is random: exercises are taken in catalogue order, so equal choices
 * give equal bodies, which the template counts in the endpoints rely on.
 */
#include "workout_generator.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace mh {

namespace {

const QString fullBody = QStringLiteral("Full Body");
const QString mobility = QStringLiteral("Mobility");

// With blocks of at most four, eight exercises make at most two main blocks.
constexpr int mainExercisesAtMost = 8;
constexpr int blockSizeAtMost = 4;
constexpr qint64 warmUpSeconds = 30;
constexpr qint64 coolDownSeconds = 45;
// What the player adds around each exercise: the 6 s coming-up count-down and a last second.
constexpr qint64 slotOverhead = 7;
// Charged once per block, warm-up and cool-down included, when the time for the main part is
// worked out.
constexpr qint64 phaseSeconds = 6;

// "Full Body" works in both directions: as the chosen area it admits every exercise, and as an
// exercise's area it admits that exercise for every choice.
bool serves(const CatalogueExercise& exercise, const QString& area) {
    return area.isEmpty() || area == fullBody || exercise.areas.contains(area) ||
           exercise.areas.contains(fullBody);
}

// An exercise that needs no equipment fits every choice, even one with nothing at hand.
bool fits(const CatalogueExercise& exercise, const QSet<qint64>& equipment) {
    return std::all_of(exercise.equipment.begin(), exercise.equipment.end(),
                       [&](qint64 id) { return equipment.contains(id); });
}

struct Slot {
    // Points into the catalogue's exercises, so a slot must not outlive the catalogue.
    const CatalogueExercise* exercise;
    qint64 seconds;
};

Json entry(const Slot& slot, const char* type, const QString& blockName) {
    return {{"reps", 0},
            {"rest", slotOverhead - 1},
            {"sets", 1},
            {"duration", slot.seconds},
            {"is_amrap", false},
            {"is_timed", true},
            // As text, as the backend sends it.
            {"exercise_id", std::to_string(slot.exercise->id)},
            {"exercise_type", type},
            {"exercise_data", slot.exercise->exerciseData},
            {"block_name", blockName.toStdString()}};
}

Json block(const QString& name, const QString& description, const std::vector<Slot>& entries,
           qint64 repetitions, const char* type) {
    Json exercises = Json::array();
    for (const Slot& slot : entries)
        exercises.push_back(entry(slot, type, name));
    return {{"exercises", exercises},
            {"block_name", name.toStdString()},
            {"number_of_repetitions", repetitions},
            {"block_description", description.toStdString()}};
}

// Length of one pass through a block. Four exercises of 40 s take 4 * (40 + 7) = 188 s; an empty
// list takes 0, so a missing warm-up or cool-down costs nothing.
qint64 roundSeconds(const std::vector<Slot>& entries) {
    qint64 total = 0;
    for (const Slot& slot : entries)
        total += slot.seconds + slotOverhead;
    return total;
}

QString defaultName(const WorkoutChoice& choice) {
    const QString area = choice.areaOfBody.isEmpty() ? fullBody : choice.areaOfBody;
    const QString focus = choice.modality.isEmpty() ? QStringLiteral("session") : choice.modality;
    return (area + QLatin1Char(' ') + focus).toLower();
}

QString defaultDescription(const WorkoutChoice& choice, bool warmUp, bool coolDown) {
    const QString area = choice.areaOfBody.isEmpty() ? fullBody : choice.areaOfBody;
    QString text = QStringLiteral("A %1-minute ").arg(choice.duration) +
                   (choice.modality.isEmpty() ? QString() : choice.modality.toLower() + ' ') +
                   QStringLiteral("session for the ") + area.toLower();
    // A cool-down without a warm-up needs no case, since it is made from the third stretch and the
    // warm-up takes the first two.
    if (warmUp && coolDown)
        text += QStringLiteral(", with a warm-up and a cool-down");
    else if (warmUp)
        text += QStringLiteral(", with a warm-up");
    return text + QLatin1Char('.');
}

} // namespace

std::optional<Json> generateWorkoutBody(const WorkoutCatalogue& catalogue,
                                        const WorkoutChoice& choice) {
    std::vector<Slot> main;
    QSet<qint64> used;
    for (const CatalogueExercise& exercise : catalogue.exercises()) {
        if (int(main.size()) < mainExercisesAtMost && fits(exercise, choice.equipment) &&
            serves(exercise, choice.areaOfBody) &&
            (choice.modality.isEmpty() || exercise.modalities.contains(choice.modality))) {
            main.push_back({&exercise, exercise.recommendedDuration});
            // Remembered so that the same exercise does not return as a stretch below.
            used.insert(exercise.id);
        }
    }
    if (main.empty())
        return std::nullopt;

    // Stretches follow the chosen area and equipment but not the chosen focus. When the focus is
    // itself "Mobility", the main part takes the first eight matches and only later ones remain
    // for stretching.
    std::vector<const CatalogueExercise*> stretches;
    for (const CatalogueExercise& exercise : catalogue.exercises()) {
        if (!used.contains(exercise.id) && fits(exercise, choice.equipment) &&
            serves(exercise, choice.areaOfBody) && exercise.modalities.contains(mobility))
            stretches.push_back(&exercise);
    }
    std::vector<Slot> warmUp;
    for (size_t i = 0; i < std::min<size_t>(2, stretches.size()); ++i)
        warmUp.push_back({stretches[i], warmUpSeconds});
    std::vector<Slot> coolDown;
    if (stretches.size() > 2)
        coolDown.push_back({stretches[2], coolDownSeconds});

    // Main exercises in blocks of at most four; the blocks share the time left equally.
    std::vector<std::vector<Slot>> mainBlocks;
    // Six exercises become a block of four and a block of two. The end is capped at main.size() so
    // that the last block does not run past the vector.
    for (size_t i = 0; i < main.size(); i += blockSizeAtMost)
        mainBlocks.emplace_back(main.begin() + qsizetype(i),
                                main.begin() +
                                    qsizetype(std::min(main.size(), i + blockSizeAtMost)));
    const qint64 blocks = qint64(mainBlocks.size()) + !warmUp.empty() + !coolDown.empty();
    // For 20 minutes with two warm-ups, a cool-down and two main blocks: 1200 - 74 - 52 - 6 * 4 =
    // 1050 s, or 525 s per block. If the session is too short for its extras, this is 0 rather
    // than negative.
    const qint64 mainSeconds =
        std::max<qint64>(0, choice.duration * 60 - roundSeconds(warmUp) - roundSeconds(coolDown) -
                                phaseSeconds * blocks);
    const qint64 perBlock = mainSeconds / qint64(mainBlocks.size());

    Json list = Json::array();
    if (!warmUp.empty())
        list.push_back(block(QStringLiteral("Warm-up"), QStringLiteral("Ease into the session."),
                             warmUp, 1, "warm_up"));
    for (size_t i = 0; i < mainBlocks.size(); ++i) {
        // Rounded to the nearest whole round: 525 s over a round of 188 s is 2.79, so 3 rounds.
        // The real length can thus miss the requested one a little. At least one round is kept, so
        // that no block is left unplayed when the time is 0.
        const qint64 repetitions = std::max<qint64>(
            1, std::llround(double(perBlock) / double(roundSeconds(mainBlocks[i]))));
        const QString name = mainBlocks.size() == 1
                                 ? QStringLiteral("Main Block")
                                 : QStringLiteral("Block %1").arg(QChar(u'A' + int(i)));
        list.push_back(block(name, QStringLiteral("Repeat the round %1 times.").arg(repetitions),
                             mainBlocks[i], repetitions, "main"));
    }
    if (!coolDown.empty())
        list.push_back(block(QStringLiteral("Cool-down"), QStringLiteral("Breathe and stretch."),
                             coolDown, 1, "cool_down"));

    // Keyed by id, so equipment shared by several exercises is listed once.
    QMap<qint64, QString> labels; // by id, so that the list has a fixed order
    for (const std::vector<Slot>* part : {&warmUp, &main, &coolDown})
        for (const Slot& slot : *part)
            for (qint64 id : slot.exercise->equipment)
                labels.insert(id, catalogue.equipmentLabel(id));
    Json equipmentLabels = Json::array();
    for (const QString& label : labels)
        equipmentLabels.push_back(label.toStdString());

    // The duration is the requested one, not the sum of the blocks. Empty choices are replaced
    // here by readable texts, such as "Mixed" for no focus.
    return Json{
        {"workout_name", (choice.name.isEmpty() ? defaultName(choice) : choice.name).toStdString()},
        {"workout_blocks", list},
        {"workout_duration", choice.duration},
        {"workout_modality",
         (choice.modality.isEmpty() ? QStringLiteral("Mixed") : choice.modality).toStdString()},
        {"workout_description",
         (choice.description.isEmpty()
              ? defaultDescription(choice, !warmUp.empty(), !coolDown.empty())
              : choice.description)
             .toStdString()},
        {"workout_area_of_body",
         (choice.areaOfBody.isEmpty() ? fullBody : choice.areaOfBody).toStdString()},
        {"required_equipment_labels", equipmentLabels},
    };
}

// Counts each entry once, whatever its block's repetitions: two warm-ups, six main exercises and
// one cool-down give 9.
int exerciseEntryCount(const Json& body) {
    int count = 0;
    for (const Json& b : body.at("workout_blocks"))
        count += int(b.at("exercises").size());
    return count;
}

} // namespace mh
