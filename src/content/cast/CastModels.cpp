/*
 * Finds or builds the model for an id and look, trying guest kinds before other species, and keeps
 * it in one cache shared by all callers. A refused id or look is not cached, so asking again
 * repeats the search.
 */
#include "content/cast/CastModels.h"

#include <map>
#include <string>

#include "content/cast/CharacterBuilder.h"
#include "content/cast/SpeciesBook.h"
#include "engine/scene/World.h"

namespace content {
namespace {

constexpr int kLooks = 3;

using Cache = std::map<std::pair<std::string, int>, std::shared_ptr<const CharacterModel>>;

Cache& TheCache() {
    static Cache cache;
    // A static initialiser, so the hook is added once, however often the cache is used.
    static const bool resets = [] {
        engine::World::AddResetHook([] { cache.clear(); });
        return true;
    }();
    (void)resets;
    return cache;
}

}  // namespace

std::shared_ptr<const CharacterModel> CastModels::Character(std::string_view id, int look) {
    Cache& cache = TheCache();
    const auto key = std::make_pair(std::string(id), look);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const CharacterModel> model;
    if (const GuestKind* kind = SpeciesBook::FindGuest(id)) {
        if (look < 0 || look >= kLooks) return nullptr;
        model = std::make_shared<CharacterModel>(CharacterBuilder::Build(SpeciesBook::Dressed(*kind, look)));
    } else if (const Species* species = SpeciesBook::Find(id); species && look == 0) {
        model = std::make_shared<CharacterModel>(CharacterBuilder::Build(*species));
    } else {
        return nullptr;
    }
    cache.emplace(key, model);
    return model;
}

void CastModels::Clear() {
    // Drops the cache's share; a model still held elsewhere lives on.
    TheCache().clear();
}

}  // namespace content
