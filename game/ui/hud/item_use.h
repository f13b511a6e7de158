// Eating, drinking and using an item from the bag, as both hubs do it from the info
// panel's right button and the eat key: the sound, one fewer in the slot, and a drink's
// container back (the cup for sea water and fresh water, the empty barrel for the rest;
// into the overflow list when the bag has no room). The survival values are the hub's to
// apply (its controller differs).
#pragma once

class ItemUse {
public:
    // The container drinking `drink` gives back.
    static int Container(int drink);
    // Eats, drinks or uses one `iid` from bag slot `index` by item type `type`; false, with
    // nothing changed, for any other type or when the slot no longer holds `iid`.
    static bool Consume(int index, int iid, int type);
    // The type of the item in bag slot `slot` when it can be eaten, drunk or used (its id
    // in `iid`), else 0.
    static int EdibleType(int slot, int* iid);
};
