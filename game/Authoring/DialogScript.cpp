/*
 * Turns a list of spoken lines into a dialog graph of named nodes joined by outputs.
 * `ExpandDialog` runs a fresh `GraphWriter`, which works from the last line to the first, since a
 * node can only point to names that `Add` has already given out. Each line becomes one step: its
 * speech, a question if it has answers, and the face changes and traits that come with it.
 */
#include "game/Authoring/DialogScript.h"

#include "engine/Core/Format.h"
#include "game/Authoring/SceneDraft.h"

namespace Authoring {

using Engine::Format;
using Engine::Node;

namespace {

constexpr std::string_view DriverName = "Karon";

/// A node that acts on a passenger, or its twin for the driver.
Node NodeFor(const Node& who, const char* passengerType, const char* driverType) {
    const Node node = who.Text() == DriverName
                          ? Node::Map({{"type", driverType}, {"driverTransformLocator", "locators/driver"}})
                          : Node::Map({{"type", passengerType}, {"person", who}});
    return node.At(who.GetPlace());
}

Node Speech(const Node& line, const char* passengerType, const char* driverType) {
    Node node = NodeFor(line.Get("say"), passengerType, driverType);
    node.Set("localizationKey", line.Get("text"));
    node.Set("faceState", line.Find("face") ? line["face"] : Node("TalkHappy_D"));
    return node;
}

/// Builds the graph from the last line back, so that every node knows where it leads.
/// A step is the list of the nodes that are entered together.
class GraphWriter {
public:
    // For two plain lines, the last becomes node "0", the first becomes "1" with its output to
    // "0", and the entry point "2" leads to "1".
    Node Write(const Node& lines) {
        const Node first = StepsOf(lines, Node::List());
        Add(Node::Map({{"type", "EntryPoint"}, {"outputs", Node::Map({{"Output", first}})}}));
        return _graph;
    }

private:
    // Each step becomes the `next` of the line before it. An empty list gives back `next` itself,
    // so an answer with nothing after it leads straight on.
    Node StepsOf(const Node& lines, Node next) {
        for (std::size_t i = lines.Items().size(); i-- > 0;) next = StepOf(lines.Items()[i], next);
        return next;
    }

    Node StepOf(const Node& line, const Node& next) {
        RejectUnknownKeys(line, {"say", "text", "face", "left", "think", "faces", "gains", "answers", "reply"});
        Node speech = Speech(line, "DialogLine", "DriverDialogLine");
        if (line.Find("left")) speech.Set("lookLeft", line["left"]);
        if (line.Find("think")) speech.Set("isThinking", line["think"]);

        Node step = Node::List();
        if (line.Find("answers")) {
            // The speech gets no outputs here; the question entered with it holds the ways on.
            speech.Set("showCloseButton", false);
            step = Node::List({Add(speech), Add(Question(line, next))});
        } else {
            speech.Set("outputs", Node::Map({{"Output", next}}));
            step.Append(Add(speech));
        }
        AddEffects(line, step);
        return step;
    }

    Node Question(const Node& line, const Node& next) {
        if (line["answers"].Items().size() != 2) line["answers"].Fail("a question has two answers");
        Node options;
        Node outputs;
        for (const Node& answer : line["answers"].Items()) {
            RejectUnknownKeys(answer, {"text", "then"});
            // The number is the count of options so far, so the outputs are "_options 0" and
            // "_options 1" and match the order of the texts. Both branches end in the same `next`,
            // whose nodes exist only once.
            outputs.Set(Format("_options {0}", options.Items().size()), StepsOf(answer["then"], next));
            options.Append(answer.Get("text"));
        }
        const Node reply = Node::Map({{"say", line["reply"]}, {"text", line["text"]}, {"face", "Happy_D"}});
        // With a `reply`, that speaker gets the options, under the same text; otherwise the line's
        // own speaker does.
        const Node& answerer = line.Find("reply") ? reply : line;
        Node question = Speech(answerer, "DialogLineWithOptions", "DriverDialogLineWithOptions");
        // The driver's question has no pose of its own.
        if (answerer.Find("left") && question.Find("person")) question.Set("lookLeft", answerer["left"]);
        question.Set("options", options);
        question.Set("outputs", outputs);
        return question;
    }

    // Effects join the line's own step, so they are entered together with the speech and get no
    // outputs.
    void AddEffects(const Node& line, Node& step) {
        for (const auto& [who, face] : line["faces"].Entries()) {
            Node node = NodeFor(Node(who).At(face.GetPlace()), "FaceAnimationNode", "DriverFaceAnimationNode");
            node.Set("faceState", face);
            step.Append(Add(node));
        }
        for (const auto& [who, wish] : line["gains"].Entries()) {
            const Node trait = Node("traits/" + wish.Text()).At(wish.GetPlace());
            step.Append(Add(Node::Map(
                {{"type", "AddTraitToPerson"}, {"person", Node(who).At(wish.GetPlace())}, {"trait", trait}})));
        }
    }

    /// Answers the node's name.
    Node Add(Node node) {
        // Nothing is removed from the graph, so its size before the insertion is a name not yet
        // used.
        const std::string name = Engine::ToText(_graph.Entries().size());
        _graph.Set(name, std::move(node));
        return name;
    }

    Node _graph;
};

}  // namespace

Node ExpandDialog(const Node& lines) {
    return GraphWriter().Write(lines);
}

}  // namespace Authoring
