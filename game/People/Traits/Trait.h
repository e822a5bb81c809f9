#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Scene/Asset.h"

class Seat;

namespace People {
class TraitableEntity;
}

namespace People::Traits {

/// Names one of the passes in which traits run. Compared by identity.
class TraitType final : public Engine::Asset {};

/// One wish or quirk. The asset is shared by every passenger that has it, so the score and whatever else
/// `UpdateTrait` writes describe only the latest call: read them at once.
class Trait : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Judges the seat for its occupant, who has this trait.
    virtual void UpdateTrait(Seat& seat) = 0;
    /// A complaint, in the active language, about the seat just judged.
    virtual std::string GetLocalizedText() const;
    virtual bool CanComplain() const { return !_complainKeys.empty(); }
    int GetScore() const { return _score; }
    bool IsMet() const { return _score == _maxScore; }
    /// At its minimum; a trait that can score only one value never fails.
    bool HasFailed() const { return _score == _minScore && !IsMet(); }

    /// The key of the trait's line on the card.
    std::string TraitText() const { return _traitName + "." + _traitKey; }
    bool HasCardLine() const { return !_traitName.empty() || !_traitKey.empty(); }
    bool HasExtraInfo() const { return _hasExtraInfo; }
    const Traits::TraitType* TraitType() const { return _traitType.Get(); }
    int MaxScore() const { return _maxScore; }
    int MinScore() const { return _minScore; }
    const std::vector<std::string>& ComplainKeys() const { return _complainKeys; }
    const std::vector<std::string>& ExtraComplainKeys() const { return _extraComplainKeys; }
    /// The hover display shows the rings, or only the seats behind.
    bool AffectsNeighbours() const { return _affectsNeighbours; }
    bool OnlyBackNeighbours() const { return _onlyBackNeighbours; }
    bool AngryTrait() const { return _angryTrait; }
    /// It changes what the neighbours' traits see, so a re-score must reach their neighbours too.
    bool ChangesNeighbours() const { return _changesNeighbours; }

    /// Whether the trait is of class `T` or a subclass.
    template <class T>
    bool Is() const {
        // Ring scans ask this of every neighbour's every trait, and a cast that fails is slow.
        if constexpr (std::is_final_v<T>) return typeid(*this) == typeid(T);
        return dynamic_cast<const T*>(this) != nullptr;
    }

protected:
    /// The passenger for whom the seat is being judged.
    static TraitableEntity& Me(const Seat& seat);

    void ScoreIf(bool met) { _score = met ? _maxScore : _minScore; }
    void ScoreNothing() { _score = 0; }
    /// A complaint about the trait's second way of failing.
    std::string GetExtraText() const;
    std::string GetExtraText(std::size_t index) const;
    /// An ordinary complaint whose "{0}" is the text of this key.
    std::string GetTextAbout(const std::string& key) const;

private:
    int _maxScore = 10;
    int _minScore = 0;
    std::string _traitName = "Trait";
    std::string _traitKey;
    Engine::Ref<Traits::TraitType> _traitType;
    bool _hasExtraInfo = false;
    bool _affectsNeighbours = false;
    bool _onlyBackNeighbours = false;
    bool _angryTrait = false;
    bool _changesNeighbours = false;
    std::vector<std::string> _complainKeys;
    std::vector<std::string> _extraComplainKeys;
    int _score = 0;
};

}  // namespace People::Traits
