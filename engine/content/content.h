// The training content in one include: word banks, lessons and drills, the key path and the
// test builder.
#pragma once

#include "engine/content/bank.h"
#include "engine/content/key_path.h"
#include "engine/content/lessons.h"
#include "engine/content/random.h"
#include "engine/content/test_builder.h"
