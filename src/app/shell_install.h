#pragma once

// Installs the shell's hooks and its screen and pop-up tables, once, before
// the first frame: the program's start and the test and benchmark mains.
void installEditorShell();
