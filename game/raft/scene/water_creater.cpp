// The sea surface for the device's quality grade.
#include "game/raft/scene/water_creater.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "game/core/state/global_define.h"
#include "game/core/ids/const.h"

// Picks the water template by quality grade (0 or less low, 1 medium, 2 or more finest), switches
// the seabed to match and creates the surface at sea level.
void WaterCreater::Start() {
    const int grade = GlobalDefine::QualityGrade();
    const std::string& templ = grade <= 0 ? PfbWaterLow : grade == 1 ? PfbWaterMedium : PfbWaterPerfect;
    if (eng::GameObject* bed = Seabed.get()) bed->SetActive(grade >= 2);
    mWater = eng::GOTools::Instantiate(templ, {0.0f, Const::SEA_LEVEL, 0.0f});
}
