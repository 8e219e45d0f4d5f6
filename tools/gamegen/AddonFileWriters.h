#pragma once

// The add-on file writers in one include: scenery, mission and car files.
#include "tools/gamegen/CarFileWriter.h"
#include "tools/gamegen/MissionFileWriter.h"
#include "tools/gamegen/SceneryFileWriter.h"
