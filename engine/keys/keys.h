// The keyboard and script engine in one include: key model, layouts, keystroke engine,
// decomposition and progress, fingers.
#pragma once

#include "engine/keys/decompose.h"
#include "engine/keys/engine.h"
#include "engine/keys/fingers.h"
#include "engine/keys/key_model.h"
#include "engine/keys/layouts.h"
