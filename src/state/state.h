#pragma once

// The state container: holders, families and lifetimes. Include this one header.
#include "state/container.h"
#include "state/providers.h"
#include "state/ref.h"
