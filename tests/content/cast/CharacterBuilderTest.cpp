#include "content/cast/CharacterBuilder.h"

#include <gtest/gtest.h>

#include "content/cast/SpeciesBook.h"

using namespace content;

namespace {

// Every body the cast builds: each guest kind in each of its looks, then every other row.
std::vector<Species> EveryBody() {
    std::vector<Species> bodies;
    for (const GuestKind& kind : SpeciesBook::Guests())
        for (int look = 0; look < 3; ++look) bodies.push_back(SpeciesBook::Dressed(kind, look));
    for (const Species* species : SpeciesBook::All())
        if (!SpeciesBook::FindGuest(species->id)) bodies.push_back(*species);
    return bodies;
}

constexpr size_t kTriangleBudget = 1500;

}  // namespace

TEST(CharacterBuilderTest, EveryBodyFitsTheBudgetAndStandsOnTheFloor) {
    for (const Species& species : EveryBody()) {
        SCOPED_TRACE(species.id + " " + species.kind);
        const CharacterModel model = CharacterBuilder::Build(species);
        EXPECT_LE(model.triangleCount(), kTriangleBudget);
        const engine::Bounds bounds = model.RestBounds();
        EXPECT_NEAR(bounds.min.y, 0, 0.01f) << "the soles touch the floor";
        // People and monsters stand about 2 to the crown, half of it head; critters, the
        // smaller-scaled pets, about half that.
        const bool critter = species.proportions.scale < 1;
        const float crown = model.layout.crownHeight();
        EXPECT_GE(crown, critter ? 0.9f : 1.8f);
        EXPECT_LE(crown, critter ? 1.3f : 2.1f);
        const float head = species.proportions.headRadius * 2 * species.proportions.scale * 0.95f;
        EXPECT_GE(head / crown, 0.42f) << "half of the height is head, more for critters";
        if (!critter) {
            EXPECT_LE(head / crown, 0.58f);
        }
    }
}
