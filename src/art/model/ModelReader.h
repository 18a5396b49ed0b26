#pragma once

#include "art/model/Catalogue.h"
#include "art/model/Model.h"

namespace ribbon::art {

/// Builds a model from its list of shapes. docs/content.md describes them.
Model ReadModel(const Catalogue::Entry& entry, ModelLook look);

/// A scale, written as one number or as three.
Vec3 ReadScale(const Json& json);
/// A rotation, written as degrees about y or about all three axes.
Quat ReadTurn(const Json& json);

} // namespace ribbon::art
