#pragma once

// The host's interfaces and result codes, under their short names: IProcessingData, code::READ_FAILED.

#include "host/plugin2/environment.h"
#include "host/plugin2/factories.h"
#include "host/plugin2/logger.h"
#include "host/plugin2/nutzdaten.h"
#include "host/plugin2/processing_data.h"
#include "host/plugin2/result_codes.h"

namespace dorv::qim2 {

using namespace plugin2::iface;

}  // namespace dorv::qim2
