// The widget gallery scene "ui-gallery": every widget kind on one screen, for looking at
// and for end-to-end tests. Its counter button ("GalleryButton") counts taps into the
// label "GalleryCount"; the state dump's "ui" field lists the counter and every visible
// widget (name, rectangle, text).
#pragma once

namespace eng {

class Atlas;

class UIGallery {
public:
    // Registers the scene and the dump section (once per program).
    static void Register();
    static int counter();
    // The gallery's icon atlas, painted on first use.
    static Atlas& Icons();
};

} // namespace eng
