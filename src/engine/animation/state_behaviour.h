#pragma once

#include "engine/types/object.h"

namespace engine {

class Animator;

/// Code that a controller attaches to one of its states. It belongs to the controller, and so serves
/// every animator that plays it.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

}  // namespace engine
