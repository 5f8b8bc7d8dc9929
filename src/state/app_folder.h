#pragma once

// The folder beside the application: the executable's folder, where the item
// catalogue "item02", the libraries "eventdb" and "itemdb" and the sounds
// "snd" and "music" live. Every path into it is made here.

#include <QString>

struct MAIN;

// The path of `name` inside the folder beside the application.
QString besideApplication(const MAIN& m, const QString& name);

// Makes the folder `name` beside the application when nothing of that name
// is there. Anything already there is left as it is, and a folder that
// cannot be made is let go without a word.
void makeFolderBesideApplication(const MAIN& m, const QString& name);
