// The program's pictures and icons, embedded in the program.
#pragma once

// Makes the embedded assets available under ":/assets/"; safe to call any number of times.
void InitAssets();
