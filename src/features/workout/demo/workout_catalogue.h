#pragma once

#include "foundation/record.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mh {

// One exercise of the seed, with what the generator chooses it by.
struct CatalogueExercise {
    qint64 id = 0;
    QStringList areas;      // body areas it serves; "Full Body" serves every area
    QStringList modalities; // the focuses it serves
    QSet<qint64> equipment; // every piece it needs
    qint64 recommendedDuration = 0;
    Json exerciseData; // as sent on the wire
};

// The seeded equipment, builder attributes, exercises and pre-made templates, as sent on the
// wire.
class WorkoutCatalogue {
public:
    // seed: {"equipment", "attributes", "exercises", "templates"}. Throws std::runtime_error when
    // it lacks what the server relies on (unique integer ids, exercises whose equipment is
    // listed, templates with a modality, a duration and an area).
    explicit WorkoutCatalogue(const Json& seed);

    const Json& equipment() const { return m_equipment; }
    const Json& attributes() const { return m_attributes; }
    const std::vector<CatalogueExercise>& exercises() const { return m_exercises; }
    // The label of a piece of equipment; empty for an unknown id.
    QString equipmentLabel(qint64 id) const { return m_equipmentLabels.value(id); }
    bool knowsEquipment(qint64 id) const { return m_equipmentLabels.contains(id); }

    // The templates, without "num_exercises", which the endpoints fill in from a generation.
    const Json& templates() const { return m_templates; }
    // nullptr when no template has this id.
    const Json* findTemplate(qint64 id) const;

private:
    Json m_equipment;
    Json m_attributes;
    std::vector<CatalogueExercise> m_exercises;
    Json m_templates;
    QHash<qint64, QString> m_equipmentLabels;
    QHash<qint64, size_t> m_templateIndex;
};

} // namespace mh
