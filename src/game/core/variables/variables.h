#pragma once

#include "engine/math/ease.h"
#include "game/game.h"

namespace game {

class DescriptionVariableSO : public DataAsset {};

/// One designer value that many components can share.
template <class T>
class VariableBase : public DescriptionVariableSO {
public:
    static void Describe(Type<VariableBase>& type) { type.Field("Value", &VariableBase::Value).Main(); }

    T Value{};
};

class FloatVariable final : public VariableBase<float> {};
class IntVariable final : public VariableBase<int> {};
class EaseVariable final : public VariableBase<Ease> {};
class ColorVariable final : public VariableBase<Color> {};

/// A designer value that is either a constant or a shared variable. Content gives the constant, or
/// `{variable: Name}`.
template <class T, class Variable>
class ReferenceBase {
public:
    static void Describe(Type<ReferenceBase>& type) {
        type.Field("useConstant", &ReferenceBase::useConstant);
        type.Field("constantValue", &ReferenceBase::constantValue).Main();
        type.Field("variable", &ReferenceBase::variable);
    }

    ReferenceBase(T constant) : constantValue(constant) {}

    void ReadContent(const Node& node, Loader& loader) {
        useConstant = !node.Find("variable");
        loader.ReadFields({this, &TypeOf<ReferenceBase>()}, node);
        if (!useConstant && !variable) node.Fail("this needs a variable");
    }

    /// Read afresh each time, so a variable that changes at run time is followed.
    T Value() const { return useConstant ? constantValue : variable->Value; }

    bool useConstant = true;
    T constantValue;
    Ref<Variable> variable;
};

class FloatReference final : public ReferenceBase<float, FloatVariable> {
public:
    FloatReference(float constant = 0) : ReferenceBase(constant) {}

    bool operator>(float other) const { return Value() > other; }
    bool operator<=(float other) const { return Value() <= other; }
};

class IntReference final : public ReferenceBase<int, IntVariable> {
public:
    IntReference(int constant = 0) : ReferenceBase(constant) {}
};

class EaseReference final : public ReferenceBase<Ease, EaseVariable> {
public:
    EaseReference(Ease targetEase = Ease::Linear) : ReferenceBase(targetEase) {}
};

}  // namespace game
