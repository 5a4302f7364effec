#pragma once

// The helpers that nearly every script uses. Those that are slow to compile or seldom needed are included by name:
// JobMaths.h, TransformAccess.h, Serializable.h and their like.

#include "utilities/DebugDrawing.h"
#include "utilities/Enums.h"
#include "utilities/Formulas.h"
#include "utilities/Geometry.h"
#include "utilities/Interval.h"
#include "utilities/LayerMasks.h"
#include "utilities/MultiAxisIntervals.h"
#include "utilities/Numeric.h"
#include "utilities/ObjectBounds.h"
#include "utilities/Palette.h"
#include "utilities/PhysicsFormulas.h"
#include "utilities/RenderPipeline.h"
#include "utilities/SceneHelpers.h"
#include "utilities/SimpleInterval.h"
#include "utilities/Units.h"
#include "utilities/Vectors.h"
