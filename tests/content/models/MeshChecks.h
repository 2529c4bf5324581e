#pragma once
// Checks every generated model must pass, shared by the model tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace content::test {

// No triangle without area, and each one wound so that cross(b - a, c - a), the face the
// engine draws, points the same way as the normals at its corners.
inline ::testing::AssertionResult FacesMatchNormals(const engine::Mesh& mesh) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const engine::Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                           c = mesh.positions[mesh.indices[t + 2]];
        const engine::Vec3 face = glm::cross(b - a, c - a);
        const float area = glm::length(face) / 2;
        if (!(area > 1e-7f)) return ::testing::AssertionFailure() << "triangle " << t / 3 << " has no area";
        for (int k = 0; k < 3; ++k) {
            const engine::Vec3 n = mesh.normals[mesh.indices[t + k]];
            if (std::abs(glm::length(n) - 1) > 1e-3f) {
                return ::testing::AssertionFailure() << "normal of length " << glm::length(n);
            }
            if (glm::dot(glm::normalize(face), n) <= 0) {
                return ::testing::AssertionFailure() << "triangle " << t / 3 << " faces against its normals";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Welding corners that share a place, every edge a -> b must be met exactly once by its
// twin b -> a: no cracks, no holes, no face turned the wrong way.
inline ::testing::AssertionResult IsClosed(const engine::Mesh& mesh) {
    std::map<std::tuple<long, long, long>, int> places;
    std::vector<int> welded(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const engine::Vec3 p = mesh.positions[i] * 1e4f;
        const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
        welded[i] = places.emplace(key, static_cast<int>(places.size())).first->second;
    }
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            ++edges[{welded[mesh.indices[t + k]], welded[mesh.indices[t + (k + 1) % 3]]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto twin = edges.find({edge.second, edge.first});
        if (count != 1 || twin == edges.end() || twin->second != 1) {
            return ::testing::AssertionFailure()
                   << "edge " << edge.first << "->" << edge.second << " used " << count << " times, its twin "
                   << (twin == edges.end() ? 0 : twin->second) << " times";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace content::test
