#pragma once

// The 25 picture sheets, loaded from the application's resources
// (":/sheets/NAME.PNG"). Each getter decodes its sheet once and keeps it;
// it answers nullptr while the sheet cannot be loaded, and tries again on
// the next call.

struct MAIN;
class Picture;

const Picture* gfEVENT();
const Picture* GFEVM();
const Picture* GFevnai();
const Picture* GFfd();
const Picture* gffd2();
const Picture* gffd3();
const Picture* gffd4();
const Picture* gffd5();
const Picture* GFiroiro();
const Picture* GFitemA();
const Picture* GFitemP();
const Picture* GFkaisou();
const Picture* GFmainbaa();
const Picture* GFmapS();
const Picture* GFmovd();
const Picture* GFmovE();
const Picture* GFmvc();
const Picture* GFnorimono();
const Picture* GFNPCd();
const Picture* GFOBJ();
const Picture* GFOBJ2();
const Picture* gfWitem();
const Picture* ipg();
const Picture* titleG();  // white is see-through
const Picture* TmonS();

// Creates the opaque sheet buffer n at w × h and copies the sheet into it at
// (0, 0); without a sheet the buffer stays white.
void copySheetIntoBuffer(MAIN& m, int n, int w, int h, const Picture* sheet);

// The first click on the title screen: copies the 24 sheets into buffers
// 3..26 and creates the see-through scratch buffers.
void loadSheetBuffers(MAIN& m);
