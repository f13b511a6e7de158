// The loading scene's component: loads the scene GameStore points at (and, for islands,
// the island HUD scene "UI" beside it) while a bar shows the progress.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_manager.h"

#include <memory>

class LoadingLevel : public eng::Component {
public:
    // The background picture covers the screen at the reference 800 x 480 aspect.
    static void CoverSize(int screenWidth, int screenHeight, int& width, int& height);

    float PB = 0.0f; // the progress bar's value, 0..1
    int BgWidth = 800;
    int BgHeight = 480;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine LoadRoutine();
    std::shared_ptr<eng::AsyncLoad> mAsync;
};
