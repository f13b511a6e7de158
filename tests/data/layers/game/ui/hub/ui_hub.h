// Fixture: the hub's interface, below the flow.
#pragma once
