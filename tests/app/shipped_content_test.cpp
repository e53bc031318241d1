#include "support/game_test.h"

namespace qm {
namespace {

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, EveryTemplateAssetAndSceneLoads) {
    for (const std::string& path : Resources::PathsUnder("")) {
        EXPECT_NO_THROW(Resources::Load<Object>(path)) << path;
    }
}

}  // namespace
}  // namespace qm
