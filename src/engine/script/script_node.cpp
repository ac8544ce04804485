/*
 * Titles a node by its type, falling back from the type's title to its name.
 */
#include "engine/script/script_node.h"

namespace engine {

std::string ScriptNode::Title() const {
    const TypeInfo& type = GetType();
    return std::string(type.title.empty() ? type.name : type.title);
}

}  // namespace engine
