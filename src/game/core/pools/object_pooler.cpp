/*
 * Keeps named pools of scene object copies that are used again and again. OnCreate registers the
 * designer's items and AddPoolItem adds more at run time; both go through Register, which stores
 * the pool under its name and fills it with inactive copies. The GetPooledObject overloads share
 * one lookup and differ in how they place the copy. Nothing is handed back by a call: deactivating
 * a copy frees it for a later request.
 */
#include "game/core/pools/object_pooler.h"

namespace game {

void PoolItem::Describe(Type<PoolItem>& type) {
    type.Field("itemName", &PoolItem::itemName).Required();
    type.Field("objectToPool", &PoolItem::objectToPool).Required();
    type.Field("amountToPool", &PoolItem::amountToPool);
    type.Field("shouldExpand", &PoolItem::shouldExpand);
}

void PoolItem::Fill() {
    for (int i = 0; i < amountToPool; ++i) AddCopy(false);
}

Ref<SceneObject> PoolItem::GetObject(bool activeState) {
    // Copies whose object is gone must leave the list first, because the search below dereferences
    // the entries it visits.
    std::erase(_pool, nullptr);
    const auto free = std::find_if(_pool.rbegin(), _pool.rend(), [](Ref<SceneObject> copy) {
        return !copy->ActiveInHierarchy() && !copy->IsEnding();
    });
    if (free == _pool.rend()) return shouldExpand ? AddCopy(activeState) : nullptr;
    const Ref<SceneObject> copy = *free;
    copy->SetActive(activeState);
    return copy;
}

Ref<SceneObject> PoolItem::AddCopy(bool activeState) {
    const Ref<SceneObject> copy = Instantiate(objectToPool);
    // The callback sees the copy before it gets its requested state, and runs for copies made on
    // demand as well as for those from Fill.
    if (InstanceInitCallback) InstanceInitCallback(copy);
    copy->SetActive(activeState);
    return _pool.emplace_back(copy);
}

void ObjectPooler::Describe(Type<ObjectPooler>& type) {
    type.Field("itemsToPool", &ObjectPooler::itemsToPool);
    type.Method("DisableAllPooled", &ObjectPooler::DisableAllPooled);
}

Ref<ObjectPooler> ObjectPooler::Instance() {
    if (!*m_instance) *m_instance = FindObjectOfType<ObjectPooler>();
    if (!*m_instance && !Runtime::Current().IsQuitting()) {
        *m_instance =
            SceneObject::Create("*******[ Object Pool Manager ]********")->AddComponent<ObjectPooler>();
    }
    return *m_instance;
}

void ObjectPooler::OnCreate() {
    GetObject().KeepAcrossScenes();
    for (const PoolItem& item : itemsToPool) {
        // Register would keep the first pool of a name and fill it a second time, so a repeated
        // name is refused here.
        if (HasObject(item.itemName)) throw std::invalid_argument("two pools are named " + item.itemName);
        Register(item);
    }
}

void ObjectPooler::Register(PoolItem item) {
    // Copied out first, since the item is moved from in the next statement.
    const std::string name = item.itemName;
    pooledItemsList.emplace(name, std::move(item)).first->second.Fill();
}

Ref<SceneObject> ObjectPooler::GetPooledObject(PoolName itemName, bool activeState) {
    const auto found = pooledItemsList.find(std::string_view(itemName));
    if (found != pooledItemsList.end()) return found->second.GetObject(activeState);
    Log::Error("Item with this name: " + std::string(itemName) +
               " not found. Compare the assigned name and the name being passed");
    return {};
}

Ref<SceneObject> ObjectPooler::GetPooledObject(PoolName itemName, Vec3 position, bool activeState) {
    const Ref<SceneObject> copy = GetPooledObject(itemName, activeState);
    if (copy) copy->GetTransform().SetPosition(position);
    return copy;
}

Ref<SceneObject> ObjectPooler::GetPooledObject(PoolName itemName, Ref<Transform> posRot, bool activeState) {
    const Ref<SceneObject> copy = GetPooledObject(itemName, activeState);
    // posRot is dereferenced below, so it must be valid whenever a copy is found.
    if (!copy) return {};
    Transform& transform = copy->GetTransform();
    transform.SetParent(posRot);
    transform.SetPosition(posRot->Position());
    transform.SetRotation(posRot->Rotation());
    return copy;
}

void ObjectPooler::AddPoolItem(Ref<SceneObject> item, int qty, std::string_view optionalObjectName) {
    const std::string name(optionalObjectName.empty() ? item->Name() : optionalObjectName);
    if (!HasObject(name)) Register({name, item, qty, true});
}

void ObjectPooler::AddPoolItem(Ref<IPoolable> item, int qty) {
    if (HasObject(item->Name())) return;
    const Ref<SceneObject> original = item->GetTemplate();
    original->SetActive(false);
    // The lambda keeps its own reference to the item, since the pool can grow and call Init long
    // after this returns.
    Register({item->Name(), original, qty, true, [item](Ref<SceneObject> copy) { item->Init(copy); }});
}

void ObjectPooler::DisablePooled(PoolName itemName) {
    const auto found = pooledItemsList.find(std::string_view(itemName));
    if (found == pooledItemsList.end()) return;
    // Walks a copy of the list, because deactivating can run handlers that take from the same pool
    // and so change it.
    for (const Ref<SceneObject> copy : std::vector(found->second._pool)) {
        if (copy) copy->SetActive(false);
    }
}

void ObjectPooler::DisableAllPooled() {
    for (const auto& [name, pool] : pooledItemsList) DisablePooled(name);
}

int ObjectPooler::GetPooledObjectQuantity(PoolName itemName) const {
    const auto found = pooledItemsList.find(std::string_view(itemName));
    // Copies that are gone still count until the next GetObject call drops them.
    return found == pooledItemsList.end() ? 0 : static_cast<int>(found->second._pool.size());
}

int ObjectPooler::GetItemIndex(PoolName itemName) const {
    // Searches the designer's list alone, so a pool added by AddPoolItem gives -1.
    const auto found = std::ranges::find(itemsToPool, std::string_view(itemName), &PoolItem::itemName);
    return found == itemsToPool.end() ? -1 : static_cast<int>(found - itemsToPool.begin());
}

}  // namespace game
