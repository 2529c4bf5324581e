#pragma once
// The physics service's extensions of Bullet, for PhysicsWorld.cpp only: the pair filter,
// the broad phase kept one tree pair per layer, and the world that steps only what can have
// moved.
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <bit>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics_detail {

constexpr int kLayerCount = 32;
// How far ahead of a moving body, in its own half sizes, the broad phase keeps its box, so
// that a walker is re-sorted into the tree every several steps rather than every step.
constexpr float kVelocityPrediction = 2.0f;

// Keeps out of the broad phase what nobody could be told about: pairs of ignoring
// layers, colliders of one object, and solid pairs with no dynamic body in them.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* a =
            static_cast<const Body*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        const auto* b =
            static_cast<const Body*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!a || !b) return true;
        if (a->owner == b->owner) return false;
        if (a->kind == BodyKind::Trigger || b->kind == BodyKind::Trigger) return true;
        return a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic;
    }
};

// The broad phase, one Bullet tree pair per layer over one shared pair cache. A body that
// moves is checked against the trees of its own layer and of the layers it touches only,
// so a thousand resting bills on a layer that walkers ignore are never visited when a
// walker moves. Each proxy carries exactly one layer bit as its group.
class LayeredBroadphase final : public btBroadphaseInterface {
  public:
    LayeredBroadphase() = default;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int group, int mask, btDispatcher* dispatcher) override {
        const int index = LaneIndex(group);
        btDbvtBroadphase& lane = Lane(index);
        // Ids key the shared pair cache, so they are numbered across the lanes.
        lane.m_gid = nextId_ - 1;
        auto* proxy = static_cast<btDbvtProxy*>(
            lane.createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher));
        nextId_ = lane.m_gid + 1;
        PairAcrossLanes(index, *proxy);
        return proxy;
    }

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        LaneOf(*proxy).destroyProxy(proxy, dispatcher);
    }

    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override {
        auto& dbvt = static_cast<btDbvtProxy&>(*proxy);
        const btDbvtVolume before = dbvt.leaf->volume;
        LaneOf(*proxy).setAabb(proxy, aabbMin, aabbMax, dispatcher);
        // The lane re-pairs a proxy whose tree box grew or moved; the other lanes follow.
        if (NotEqual(before, dbvt.leaf->volume))
            PairAcrossLanes(LaneIndex(proxy->m_collisionFilterGroup), dbvt);
    }

    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override {
        aabbMin = proxy->m_aabbMin;
        aabbMax = proxy->m_aabbMax;
    }

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override {
        for (int index = 0; index < kLayerCount; ++index)
            if (Queried(index)) lanes_[index]->rayTest(from, to, callback, aabbMin, aabbMax);
    }

    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override {
        for (int index = 0; index < kLayerCount; ++index)
            if (Queried(index)) lanes_[index]->aabbTest(aabbMin, aabbMax, callback);
    }

    // Layers that ray and box queries search; the simulation itself pairs by layer masks.
    uint32_t queryLayers = kAllLayers;

    void calculateOverlappingPairs(btDispatcher* dispatcher) override {
        for (const auto& lane : lanes_)
            if (lane) lane->calculateOverlappingPairs(dispatcher);
    }

    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }

    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override {
        bool any = false;
        for (const auto& lane : lanes_) {
            if (!lane || lane->m_sets[0].m_leaves + lane->m_sets[1].m_leaves == 0) continue;
            btVector3 min, max;
            lane->getBroadphaseAabb(min, max);
            if (!any) {
                aabbMin = min;
                aabbMax = max;
            } else {
                aabbMin.setMin(min);
                aabbMax.setMax(max);
            }
            any = true;
        }
        if (!any) aabbMin = aabbMax = btVector3(0, 0, 0);
    }

    void resetPool(btDispatcher* dispatcher) override {
        for (const auto& lane : lanes_)
            if (lane) lane->resetPool(dispatcher);
    }

    void printStats() override {}

  private:
    // Hands pairs found in another lane's trees to the shared cache, which filters them.
    struct PairCollector final : btDbvt::ICollide {
        btOverlappingPairCache* pairs = nullptr;
        void Process(const btDbvtNode* a, const btDbvtNode* b) override {
            pairs->addOverlappingPair(static_cast<btDbvtProxy*>(a->data), static_cast<btDbvtProxy*>(b->data));
        }
    };

    bool Queried(int index) const { return lanes_[index] && (queryLayers & (1u << index)); }

    static int LaneIndex(int group) {
        const auto bits = static_cast<uint32_t>(group);
        return bits ? std::countr_zero(bits) : 0;
    }

    btDbvtBroadphase& Lane(int index) {
        std::unique_ptr<btDbvtBroadphase>& lane = lanes_[index];
        if (!lane) {
            lane = std::make_unique<btDbvtBroadphase>(&pairs_);
            lane->setVelocityPrediction(kVelocityPrediction);
        }
        return *lane;
    }

    btDbvtBroadphase& LaneOf(const btBroadphaseProxy& proxy) {
        return *lanes_[LaneIndex(proxy.m_collisionFilterGroup)];
    }

    void PairAcrossLanes(int own, btDbvtProxy& proxy) {
        const auto mask = static_cast<uint32_t>(proxy.m_collisionFilterMask);
        PairCollector collector;
        collector.pairs = &pairs_;
        for (int index = 0; index < kLayerCount; ++index) {
            btDbvtBroadphase* lane = lanes_[index].get();
            if (index == own || !lane || !(mask & (1u << index))) continue;
            for (btDbvt& set : lane->m_sets) set.collideTTpersistentStack(set.m_root, proxy.leaf, collector);
        }
    }

    btHashedOverlappingPairCache pairs_;
    std::unique_ptr<btDbvtBroadphase> lanes_[kLayerCount];
    int nextId_ = 1;
};

// Bullet's world, with the passes it makes over every collision object in a step narrowed
// to the objects that can have moved: the mirrored bodies inside their wake window, and the
// dynamic bodies, which Bullet keeps in a list of their own. A resting static, trigger,
// character or kinematic body is then met by nothing but the broad phase.
class SparseWorld final : public btDiscreteDynamicsWorld {
  public:
    SparseWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config, const std::vector<Body*>& awake)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), awake_(awake) {}

    const btAlignedObjectArray<btRigidBody*>& dynamicBodies() const { return m_nonStaticRigidBodies; }

    // Bullet refreshes the bounds of active objects only (all bounds are not forced).
    void updateAabbs() override {
        for (Body* body : awake_)
            if (body->object->isActive()) updateSingleAabb(body->object);
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
    }

  protected:
    // Velocities of the kinematic bodies that may have moved; a sleeping one keeps its last.
    void saveKinematicState(btScalar stepSeconds) override {
        for (Body* body : awake_)
            if (body->kind == BodyKind::Kinematic && body->object->getActivationState() != ISLAND_SLEEPING)
                static_cast<btRigidBody*>(body->object)->saveKinematicState(stepSeconds);
    }

    // Islands are made of dynamic bodies only. Static and kinematic objects keep the island
    // tag -1 they were made with, and the solver hands their companion ids back as -1, so
    // they need not be visited to reset either.
    void calculateSimulationIslands() override {
        btSimulationIslandManager& islands = *getSimulationIslandManager();
        int count = 0;
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            body->setIslandTag(count++);
            body->setCompanionId(-1);
            body->setHitFraction(1);
        }
        islands.initUnionFind(count);
        islands.findUnions(getDispatcher(), this);
        btUnionFind& unions = islands.getUnionFind();
        const auto join = [&](const btCollisionObject* a, const btCollisionObject* b) {
            if (a && b && !a->isStaticOrKinematicObject() && !b->isStaticOrKinematicObject())
                unions.unite(a->getIslandTag(), b->getIslandTag());
        };
        for (int i = 0; i < m_predictiveManifolds.size(); ++i)
            join(m_predictiveManifolds[i]->getBody0(), m_predictiveManifolds[i]->getBody1());
        for (int i = 0; i < m_constraints.size(); ++i)
            if (m_constraints[i]->isEnabled())
                join(&m_constraints[i]->getRigidBodyA(), &m_constraints[i]->getRigidBodyB());
        int index = 0;
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            body->setIslandTag(unions.find(index));
            unions.getElement(index).m_sz = body->getWorldArrayIndex();
            body->setCompanionId(-1);
            ++index;
        }
    }

  private:
    const std::vector<Body*>& awake_;
};

}  // namespace engine::physics_detail
