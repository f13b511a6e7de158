// Fixture: a header of the save layer.
#pragma once
