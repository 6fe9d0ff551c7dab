/*
 * Declares five hero attributes, each with its number, through a single list that ENGINE_ENUM
 * takes in.
 */
#pragma once
#include "platform/base/EnumNames.h"

// The hero attributes RolesConfig::ComputeAttributeRole computes.
#define ATTRIBUTE_DATA_TYPES(X) \
  X(AttackMin, 0)               \
  X(AttackMax, 1)               \
  X(HP, 2)                      \
  X(Defense, 3)                 \
  X(Talent, 4)
ENGINE_ENUM(AttributeDataType, ATTRIBUTE_DATA_TYPES)
