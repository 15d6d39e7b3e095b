#pragma once

// The widths, in pixels, that decide how wide the list of results is once
// it has rows.
struct ListRoom {
    int wanted;     // its columns, with the page around them
    int now;        // what it has
    int both;       // the list and the pages beside it together
    int pagesLeast; // what the pages need for every tab in view
    int listLeast;  // what the list's filters need

    // What its columns want, up to half the window and as far as the pages
    // keep their tabs in view; never narrower than it is unless it wants
    // less, nor than its filters need.
    int width() const;
};
