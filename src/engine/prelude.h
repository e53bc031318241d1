#pragma once

// What nearly every game file needs of the engine.

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
