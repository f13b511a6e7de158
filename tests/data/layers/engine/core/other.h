// Fixture: an engine header with nothing wrong.
#pragma once
#include <string>
