#pragma once

#include "game/core/execution_order.h"
#include "game/game.h"

namespace game {

/// The pools that code knows; a value's name is the pool's name.
enum class ObjectPoolItems { LandEffect, LoopAudioSource, DeadEffect };

/// Something that describes its own pool.
class IPoolable {
public:
    virtual Ref<SceneObject> GetTemplate() const = 0;
    virtual const std::string& Name() const = 0;
    /// Called for each new copy.
    virtual void Init(Ref<SceneObject> copy) = 0;

protected:
    ~IPoolable() = default;
};

/// One pool of copies of a template. A copy is free while it is inactive in the hierarchy; there is
/// no other bookkeeping. Copies stand in the scene, and those that went with one are forgotten.
struct PoolItem {
    static void Describe(Type<PoolItem>& type);

    void Fill();
    /// Empty when no copy is free and the pool does not expand.
    Ref<SceneObject> GetObject(bool activeState);

    std::string itemName;
    Ref<SceneObject> objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;
    std::function<void(Ref<SceneObject>)> InstanceInitCallback;
    std::vector<Ref<SceneObject>> _pool;

private:
    Ref<SceneObject> AddCopy(bool activeState);
};

/// Pools of scene objects by name, for the whole run. Taking from a pool that does not exist logs an
/// error, and like taking from one that has run dry, gives nothing.
class ObjectPooler final : public Component {
public:
    /// A pool's name, or the value that stands for it.
    struct PoolName : std::string_view {
        PoolName(const std::convertible_to<std::string_view> auto& name) : std::string_view(name) {}
        PoolName(ObjectPoolItems item) : std::string_view(EnumName(item)) {}
    };

    static constexpr int ExecutionOrder = order::Pools;
    static void Describe(Type<ObjectPooler>& type);

    /// Makes a pooler when there is none, except while the game is quitting.
    static Ref<ObjectPooler> Instance();

    Ref<SceneObject> GetPooledObject(PoolName itemName, bool activeState);
    Ref<SceneObject> GetPooledObject(PoolName itemName, Vec3 position, bool activeState);
    /// The copy becomes a child of `posRot`, at its position and rotation.
    Ref<SceneObject> GetPooledObject(PoolName itemName, Ref<Transform> posRot, bool activeState);

    /// The same three, giving the copy's component.
    template <class T, class... Arguments>
    Ref<T> GetPooledObject(PoolName itemName, Arguments&&... arguments) {
        const Ref<SceneObject> copy = GetPooledObject(itemName, std::forward<Arguments>(arguments)...);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Each adds a pool that expands, unless there is one of that name already.
    void AddPoolItem(Ref<SceneObject> item, int qty, std::string_view optionalObjectName = {});
    /// Deactivates the item's template.
    void AddPoolItem(Ref<IPoolable> item, int qty);
    template <class List>
    void AddPoolItems(const List& items, int qty) {
        for (const auto& item : items) AddPoolItem(Ref<IPoolable>(*item), qty);
    }

    void DisablePooled(PoolName itemName);
    void DisableAllPooled();
    /// Free or not.
    int GetPooledObjectQuantity(PoolName itemName) const;
    bool HasObject(PoolName name) const { return pooledItemsList.contains(std::string_view(name)); }
    /// Among the designer's pools; -1 when there is none.
    int GetItemIndex(PoolName itemName) const;

private:
    void OnCreate() override;

    void Register(PoolItem item);

    static inline RunLocal<Ref<ObjectPooler>> m_instance;

    std::vector<PoolItem> itemsToPool;
    std::map<std::string, PoolItem, std::less<>> pooledItemsList;
};

}  // namespace game
