// Every row type. Include a single family's header where that is enough.
#pragma once

#include "core/tables/BundleProperty.h"
#include "core/tables/GlobalRows.h"
#include "core/tables/GuideRows.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/ShopRows.h"
#include "core/tables/SkillRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TextRows.h"
