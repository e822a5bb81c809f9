/*
 * Builds a graph in two passes: all nodes are read first, then their outputs are turned into
 * pointers, so an output may name a node written further down. Names are not stored in the nodes;
 * an entry's position in the description is also its index in `_nodes`.
 */
#include "engine/Data/NodeGraph.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void GraphNode::Describe(Fields& fields) {
    fields.Optional("outputs", _outputs);
}

std::span<GraphNode* const> GraphNode::ConnectedTo(std::string_view port) const {
    const auto found = std::ranges::find(_ports, port, &Port::name);
    return found == _ports.end() ? std::span<GraphNode* const>() : found->targets;
}

void NodeGraph::Read(const Node& description, Reader& reader) {
    // Destroys the nodes of an earlier reading, so pointers to them must not be kept across this
    // call.
    _nodes.clear();
    for (const auto& [name, node] : description.Entries()) reader.Read(node, _nodes.emplace_back());
    for (const auto& node : _nodes) Connect(*node, description);
}

void NodeGraph::Connect(GraphNode& node, const Node& description) {
    const std::vector<std::string> known = node.OutputPorts();
    for (const auto& [name, targets] : node._outputs.Entries()) {
        // A node that does not override `OutputPorts` has none, so here any output it lists is an
        // error.
        if (std::ranges::find(known, name) == known.end()) {
            targets.Fail(Format("unknown port '{0}'; the ports are: {1}", name, Join(known)));
        }
        GraphNode::Port& port = node._ports.emplace_back();
        port.name = name;
        for (const Node& target : targets.Items()) port.targets.push_back(&FindTarget(target, description));
    }
}

GraphNode& NodeGraph::FindTarget(const Node& name, const Node& description) const {
    const std::span<const Node::Entry> entries = description.Entries();
    const auto found = std::ranges::find(entries, name.Text(), &Node::Entry::first);
    if (found == entries.end()) name.Fail(Format("there is no node '{0}'", name.Text()));
    // `Read` adds one node per entry in the same order, so the third entry is `_nodes[2]`.
    GraphNode& target = *_nodes[static_cast<std::size_t>(found - entries.begin())];
    if (!target.HasInput()) name.Fail(Format("nothing may lead to '{0}'", name.Text()));
    return target;
}

}  // namespace Engine
