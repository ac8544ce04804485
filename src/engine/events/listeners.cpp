/*
 * Compiles the common listener lists once, matching the header's extern declarations.
 */
#include "engine/events/listeners.h"

namespace engine {

template class Listeners<>;
template class Listeners<bool>;
template class Listeners<int>;
template class Listeners<float>;

}  // namespace engine
