#pragma once
// A catalogue built once for a whole test suite, read-only for its tests.

#include <gtest/gtest.h>

#include "buffs/BuffsConfig.h"

class BuiltCatalogue : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    config = new BuffsConfig;
    config->Init();
  }
  static void TearDownTestSuite() {
    delete config;
    config = nullptr;
  }
  static const BuffInfo& Row(int id) {
    const BuffInfo* row = config->GetBuffInfosByID(id);
    EXPECT_NE(row, nullptr) << id;
    return *row;
  }
  static inline BuffsConfig* config = nullptr;
};
