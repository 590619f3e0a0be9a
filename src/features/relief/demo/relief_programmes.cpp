/*
 * Reads the relief seed into programmes of nodes and rules and refuses it at the first thing that
 * does not fit. The constructor walks programmes, nodes and rules, with page() and rule() parsing
 * the parts, and checks the links between nodes once a programme is complete. After that nothing
 * changes the programmes, and find() hands out pointers into them. Code that follows a rule can
 * therefore rely on its target being there.
 */
#include "relief_programmes.h"

#include "seed.h"

#include <stdexcept>

namespace mh {

namespace {

// Fixes the seed's name for seedMember(). hasType is one of Json's own type tests, passed as a
// member pointer, and what is the wording for that type.
const Json& reliefMember(const Json& object, const char* key,
                         bool (Json::*hasType)() const noexcept, const char* what) {
    return seedMember("relief", object, key, hasType, what);
}

// The type test accepts whole numbers as JSON writes them, so 3 passes while 3.0 and "3" do not.
qint64 integer(const Json& object, const char* key) {
    return reliefMember(object, key, &Json::is_number_integer, "an integer").get<qint64>();
}

// Checks a node's page and rebuilds it from type and id alone, so other members in the seed never
// reach a reply.
Json page(const Json& node, const AssessmentCatalogue& assessments,
          const PrescriptionCatalogue& prescriptions) {
    const Json& page = reliefMember(node, "page", &Json::is_object, "an object");
    const std::string type =
        reliefMember(page, "type", &Json::is_string, "a text").get<std::string>();
    const qint64 id = integer(page, "id");
    // Assessments and prescriptions must be in their catalogues. An infographic passes with any
    // integer id, as there is no catalogue to ask, and every other type is refused.
    const bool known = type == "Assessment"     ? assessments.find(id) != nullptr
                       : type == "Prescription" ? prescriptions.find(id) != nullptr
                                                : type == "Infographic";
    if (!known)
        seedError("relief", "the page " + type + ' ' + std::to_string(id) + " names nothing known");
    return {{"type", type}, {"id", id}};
}

// node_id must be present even when it is null, so that an end is always written on purpose. For
// example {"node_id": null} alone gives a rule that always holds and ends the programme.
ReliefProgrammes::Rule rule(const Json& entry) {
    if (!entry.is_object() || !entry.contains("node_id"))
        seedError("relief", "a rule needs \"node_id\"");
    ReliefProgrammes::Rule parsed;
    if (!entry["node_id"].is_null())
        parsed.nodeId = integer(entry, "node_id");
    if (entry.contains("when")) {
        const Json& when = reliefMember(entry, "when", &Json::is_object, "an object");
        parsed.assessmentId = integer(when, "assessment_id");
        // An empty array is accepted and gives a rule that never holds, since no answer can be
        // among its texts.
        for (const Json& answer : reliefMember(when, "answers", &Json::is_array, "an array")) {
            if (!answer.is_string())
                seedError("relief", "the answers of a rule must be texts");
            parsed.answers.push_back(QString::fromStdString(answer.get<std::string>()));
        }
    }
    return parsed;
}

} // namespace

ReliefProgrammes::ReliefProgrammes(const Json& seed, const AssessmentCatalogue& assessments,
                                   const PrescriptionCatalogue& prescriptions) {
    for (const Json& entry : reliefMember(seed, "programmes", &Json::is_array, "an array")) {
        const qint64 reliefId = integer(entry, "relief_id");
        // Checked before the insert because QHash::insert() would silently replace the earlier
        // programme.
        if (m_programmes.contains(reliefId))
            seedError("relief", "programme " + std::to_string(reliefId) + " repeats");
        Programme programme{.startNode = integer(entry, "start_node"), .nodes = {}};
        for (const Json& node : reliefMember(entry, "nodes", &Json::is_array, "an array")) {
            const qint64 nodeId = integer(node, "node_id");
            // 0 is where every programme is before its first page.
            if (nodeId <= 0 || programme.nodes.contains(nodeId))
                seedError("relief", "node " + std::to_string(nodeId) + " is not a new positive id");
            Node parsed{page(node, assessments, prescriptions), {}};
            for (const Json& next : reliefMember(node, "next", &Json::is_array, "an array"))
                parsed.next.push_back(rule(next));
            programme.nodes.insert(nodeId, std::move(parsed));
        }
        // This and the rule check wait until all nodes are in, because a node may point to one
        // that comes later in the seed: node 1 may lead to node 2 before node 2 has been read.
        if (!programme.nodes.contains(programme.startNode))
            seedError("relief",
                      "the start of programme " + std::to_string(reliefId) + " is no node");
        // as_const keeps the loop on const iterators, so that the QHash is not asked to detach.
        for (const Node& node : std::as_const(programme.nodes)) {
            for (const Rule& next : node.next)
                if (next.nodeId && !programme.nodes.contains(*next.nodeId))
                    seedError("relief",
                              "a rule of programme " + std::to_string(reliefId) + " names no node");
        }
        m_programmes.insert(reliefId, std::move(programme));
    }
}

// The pointer leads into this object's own hash, so it must not be kept beyond the object's life.
const ReliefProgrammes::Programme* ReliefProgrammes::find(qint64 reliefId) const {
    const auto it = m_programmes.constFind(reliefId);
    return it == m_programmes.cend() ? nullptr : &*it;
}

} // namespace mh
