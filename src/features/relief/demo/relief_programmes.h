#pragma once

#include "assessment_catalogue.h"
#include "prescription_catalogue.h"

#include "foundation/record.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace mh {

// The relief programmes: graphs of pages in which the answers given so far choose the way on.
class ReliefProgrammes {
public:
    // seed: {"programmes": [{"relief_id", "start_node", "nodes": [{"node_id", "page": {"type",
    // "id"}, "next": [rule]}]}]}. A rule is {"node_id": id or null (the end)} with an optional
    // "when": {"assessment_id", "answers": [text]}, which holds when the answer to that
    // assessment is one of the texts; the first rule that holds is taken. Throws
    // std::runtime_error when an entry is malformed, an id repeats, a page names an assessment
    // or exercise that the catalogues lack, or a rule names no node of its programme.
    ReliefProgrammes(const Json& seed, const AssessmentCatalogue& assessments,
                     const PrescriptionCatalogue& prescriptions);

    struct Rule {
        std::optional<qint64> assessmentId; // none: always holds
        std::vector<QString> answers;
        std::optional<qint64> nodeId; // none: the end
    };
    struct Node {
        Json page; // wire form
        std::vector<Rule> next;
    };
    struct Programme {
        qint64 startNode = 0;
        QHash<qint64, Node> nodes;
    };

    // Null when there is no programme of that id.
    const Programme* find(qint64 reliefId) const;

private:
    QHash<qint64, Programme> m_programmes;
};

} // namespace mh
