#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Node.h"
#include "engine/Scene/Describable.h"

namespace Engine {

class Reader;

/// A node of a graph. Each of its named output ports leads to any number of other nodes.
class GraphNode : public Describable {
public:
    void Describe(Fields& fields) override;

    /// The nodes that a port leads to, in order; empty when it is not connected.
    std::span<GraphNode* const> ConnectedTo(std::string_view port) const;

protected:
    virtual std::vector<std::string> OutputPorts() const { return {}; }
    virtual bool HasInput() const { return true; }

private:
    friend class NodeGraph;

    struct Port {
        std::string name;
        std::vector<GraphNode*> targets;
    };

    Node _outputs;
    std::vector<Port> _ports;
};

/// Owns nodes, written as a map from a name to a node's `type`, its fields and its `outputs`:
/// `ask: {type: Question, outputs: {Yes: [nod, smile], No: [frown]}}`.
class NodeGraph {
public:
    void Read(const Node& description, Reader& reader);

    /// In the order written.
    std::span<const std::unique_ptr<GraphNode>> Nodes() const { return _nodes; }

private:
    void Connect(GraphNode& node, const Node& description);
    GraphNode& FindTarget(const Node& name, const Node& description) const;

    std::vector<std::unique_ptr<GraphNode>> _nodes;
};

}  // namespace Engine
