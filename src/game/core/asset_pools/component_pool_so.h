#pragma once

#include "game/core/asset_pools/pool_so.h"

namespace game {

/// A pool of components whose free members wait inactive under a root object of the pool's name.
/// The root is made when first needed, at the top of the active scene or under the parent; when it goes
/// with its scene, its members go too, and the pool makes new ones.
template <class T>
class ComponentPoolSO : public PoolSO<Ref<T>> {
    using Base = PoolSO<Ref<T>>;

public:
    using Base::Request;
    using Base::Return;

    Ref<Transform> PoolRoot() {
        if (!_poolRoot) _poolRoot = SceneObject::Create(this->AssetName(), _parent)->GetTransform();
        return _poolRoot;
    }

    void SetParent(Ref<Transform> parent) {
        _parent = parent;
        PoolRoot()->SetParent(_parent);
    }

    Ref<T> Create() override {
        const Ref<T> member = Base::Create();
        member->GetTransform().SetParent(PoolRoot());
        member->GetObject().SetActive(false);
        return member;
    }

    Ref<T> Request() override {
        while (!this->Available.empty() && !this->Available.top()) this->Available.pop();
        const Ref<T> member = Base::Request();
        member->GetObject().SetActive(true);
        return member;
    }

    void Return(Ref<T> member) override {
        member->GetTransform().SetParent(PoolRoot());
        member->GetObject().SetActive(false);
        Base::Return(member);
    }

    /// Also destroys the root, and with it every member that waits there.
    void OnDisable() override {
        Base::OnDisable();
        if (_poolRoot) _poolRoot->GetObject().Destroy();
        _poolRoot = nullptr;
    }

private:
    Ref<Transform> _poolRoot;
    Ref<Transform> _parent;
};

}  // namespace game
