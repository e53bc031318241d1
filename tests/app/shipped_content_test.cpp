#include "data/stage/stage_data.h"
#include "data/stage/stage_repair.h"
#include "support/game_test.h"

namespace qm {
namespace {

using testing::IsEmpty;

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, EveryTemplateAssetAndSceneLoads) {
    for (const std::string& path : Resources::PathsUnder("")) {
        EXPECT_NO_THROW(Resources::Load<Object>(path)) << path;
    }
}

// The checks that a downloaded stage passes are no stricter than what the game ships.
TEST_F(ShippedContentTest, EveryBuiltInStageNeedsNoRepair) {
    int stages = 0;
    for (const std::string& path : Resources::PathsUnder("")) {
        const Ref<StageData> stage = Resources::Load<Object>(path).As<StageData>();
        if (!stage) continue;
        ++stages;
        EXPECT_THAT(RepairStage(*stage, StageCatalogue::Current(stage->name)), IsEmpty()) << path;
    }
    EXPECT_GT(stages, 50);
}

}  // namespace
}  // namespace qm
