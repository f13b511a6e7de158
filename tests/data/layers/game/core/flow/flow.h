// Fixture: the flow.
#pragma once
