#pragma once

/// Who goes before the ordinary components, at creation and at destruction alike.
namespace game::order {

inline constexpr int EventBus = -400;
/// Early, so that it saves a departing scene while every participant is still whole.
inline constexpr int SaveCoordinator = -300;
inline constexpr int Pools = -200;
inline constexpr int Manager = -100;
/// After the managers, and before the registry that initializes them.
inline constexpr int Window = -60;
inline constexpr int WindowRegistry = -50;

}  // namespace game::order
