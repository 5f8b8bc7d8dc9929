#pragma once

// The editor of a picture composition element: five layers, each empty, an
// excerpt of a map, or a shape that erases or paints in one of 13 colours,
// listed in a table of kind and value boxes and previewed as the composed
// picture. The layers live in the working record td1 (layer L's value N in
// td1(20L + N)) until "enter" (or Return, Enter) writes the element.

struct MAIN;

// The grey composition area, "enter", the layer table, then the preview.
// The preview borrows the map view settings (map, origin, layer view, event
// page, zoom) to paint map excerpts; closing the pop-up gives them back.
void drawPictureComposition(MAIN& m);
// Steps a layer's kind or one of its values, or writes the element back.
bool pressPictureComposition(MAIN& m, int x, int y);
