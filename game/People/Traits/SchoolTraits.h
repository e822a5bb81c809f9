#pragma once

#include "game/People/Traits/GridTrait.h"
#include "game/People/Traits/NoiseTraits.h"
#include "game/People/Traits/TraitBases.h"

namespace People::Traits::School {

/// Offers help to its neighbours.
class StudentHelpOthers final : public ContentMarker {};

/// Copies from its neighbours.
class StudentWantsToCopy final : public ContentMarker {};

/// Wants a neighbour who offers help.
class StudentNeedsHelp final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants no neighbour who offers help.
class StudentDoesntWantHelp final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants no neighbour who copies.
class StudentDoesntWantCopying final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Cannot help talking beside another of its kind, and would rather not.
class StudentTalk final : public TalkTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Is too shy to be near one passenger. At a desk with no first ring it feels safe anyway.
class StudentHasACrushOn final : public Wedding::PersonTrait {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants everyone on the grid happy. Seat it off the grid, or it sees its own unfinished total.
class TeacherConcentrate final : public GridTrait<> {
public:
    void UpdateTrait(Seat& seat) override;
};

/// Wants nobody on the grid talking.
class TeacherTalk final : public GridTrait<TalkTrait> {
public:
    void UpdateTrait(Seat& seat) override;
};

}  // namespace People::Traits::School
