/*
 * Adds the trait classes to the type registry in one pass. `RegisterTypes` brings the themed
 * namespaces into scope and hands lists of classes to the local `Add`, which registers them one by
 * one. The lists are kept by hand: a new trait class needs both its header included above and its
 * name in a list, and leaving it out of the lists still compiles.
 */
#include "game/People/Traits/Types.h"

#include "game/People/Traits/AirportTraits.h"
#include "game/People/Traits/BeachTraits.h"
#include "game/People/Traits/BoatTourTraits.h"
#include "game/People/Traits/CinemaTraits.h"
#include "game/People/Traits/CompanyTraits.h"
#include "game/People/Traits/DinerTraits.h"
#include "game/People/Traits/MuseumTraits.h"
#include "game/People/Traits/MusicRestaurantTraits.h"
#include "game/People/Traits/NoiseTraits.h"
#include "game/People/Traits/OfficeTraits.h"
#include "game/People/Traits/ParkTraits.h"
#include "game/People/Traits/PhotoTraits.h"
#include "game/People/Traits/PositionTraits.h"
#include "game/People/Traits/SchoolTraits.h"
#include "game/People/Traits/SeatTraits.h"
#include "game/People/Traits/SmellTraits.h"
#include "game/People/Traits/SpeedDatingTraits.h"
#include "game/People/Traits/SportStandsTraits.h"
#include "game/People/Traits/TrainTraits.h"
#include "game/People/Traits/WeddingTraits.h"

namespace People::Traits {
namespace {

// The comma fold makes one registry call per class, from left to right: `Add<SmellsBad,
// HasACold>(types)` calls `types.Add<SmellsBad>()` and then `types.Add<HasACold>()`.
template <class... Classes>
void Add(Engine::TypeRegistry& types) {
    (types.Add<Classes>(), ...);
}

}  // namespace

// The using directives end with this function. If two of these namespaces declare the same class
// name, using it here unqualified is ambiguous and does not compile, so such a class must be named
// with its namespace.
void RegisterTypes(Engine::TypeRegistry& types) {
    using namespace Airport;
    using namespace Beach;
    using namespace BoatTour;
    using namespace CinemaTraits;
    using namespace Diner;
    using namespace Museum;
    using namespace MusicRestaurant;
    using namespace Office;
    using namespace Park;
    using namespace Photo;
    using namespace PositionTraits;
    using namespace School;
    using namespace SpeedDating;
    using namespace SportStands;
    using namespace Train;
    using namespace Wedding;

    // These bases can be registered because `Marker` gives them an `UpdateTrait`. `GangTrait` and
    // `DateTrait` are absent from the lists: each still has a pure virtual method and cannot be
    // instantiated.
    Add<TraitType, SeatTrait, MovableEntityTrait, PersonTrait, FamilyTrait, FoodTrait, NumberTrait>(types);
    Add<PrefersWindow, PrefersHallway, PrefersToSit, PrefersToSitInTheDirectionOfTheBus, IWantToBeAtSeatType,
        IWantToBeOnASpecialChair, IDontWantToBeOnASpecialChair, IEatFoodOnSeatTrait>(types);
    Add<WantsToBeAlone, IDontWantToBeAlone, SitWithPerson, ICantStandPerson, DoesntLikeKidsTrait, PreferToSitNextToKid,
        IPlaceMyBagNextToMe, IWantToBeWithGang>(types);
    // The markers need entries as much as `DoesntLikeSmells` does, since it finds a smell only on
    // a person who has the marker.
    Add<SmellsBad, SmellsLIkeCologne, SmellsLikeSmoke, HasACold, DoesntLikeSmells>(types);
    Add<HasHeadphones, LoudTalking, PlaysMusicOnSpeakerPhone, ITalkAlone, AlwaysTalkToPeople, WantsSomeoneToTalk,
        DoesntWantLoudTalking, DoesntWantLoudMusic, IWantToSleep>(types);
    Add<IBelongToFamily, IWantToBeWithFamily, ICantStandFamily, IWantToBeNearTheSpecialSeat, IWantToEat,
        IDontWantToEat>(types);
    Add<ColdTrait>(types);
    // `IEatNachos` is listed although its base `IEatFoodOnSeatTrait` is too; each concrete class
    // has its own entry.
    Add<IAmAFan, IAmAFanSing, IEatNachos, IHaveABannerPiece, IWantToSeeTheGame>(types);
    Add<IHaveThis, IWantThis, IDontWantThis>(types);
    Add<StudentHelpOthers, StudentWantsToCopy, StudentNeedsHelp, StudentDoesntWantHelp, StudentDoesntWantCopying,
        StudentTalk, StudentHasACrushOn, TeacherConcentrate, TeacherTalk>(types);
    Add<IWantToBeAtColumn, IWantToBeAtRow, IWantToBeAtTheLeftColumn, IWantToBeAtTheRightColumn, IWantToBeAtTheFirstRows,
        IWantToBeAtTheLastRow, IWantToBeAtTheCenter, IWantToHaveSomeoneInFront, IDontWantToHaveAnyoneBehind>(types);
    Add<IWantToBeInFrontOf, IDontWantToHaveAnyoneInFront>(types);
    Add<DanceWithPhone>(types);
    Add<Boss, LazyWorker, Minion, IWantAComputer, IHaveAVideoCall, IHaveAVideoCall2, IWantToBeNextToObject,
        IWantToBeWithGangTier3, IWantToMeetWith>(types);
    Add<DanceWhenMusic, IWantToDance, IDontWantToDance, IWantToBeNearTheSpeaker, IDontWantLoudMusic>(types);
    Add<IWantToBeNearImportantChair, IDontWantThisObjectNextToMeMuseum, IWantToBeNextFromPlace>(types);
    Add<IWantSomethingToEat, IWantNothingToEat>(types);
    Add<ILookAtThePhoneDuringTheMovie, IWearAHat, IEatPopcornTrait, IDontWantDistractions, IDontWantToSeatOnADirtySeat,
        IStealFoodFromThePersonAtMySide, IWantToWatchTheMovie, IWantIntimacyWith>(types);
    Add<IGetDizzy>(types);
    Add<IHaveSunScreen, IGetSunburn, IWantToBeAtTheSun>(types);
    Add<FlightNumberTrait, IDontWantToFellAsleep, IDontWantToHaveMyPhoneLookedAt, IWatchAShowOnOtherPeoplePhone,
        IWantToChargeMyPhone, IWantToSeatNearTheGate>(types);
}

}  // namespace People::Traits
