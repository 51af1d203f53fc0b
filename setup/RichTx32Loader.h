// The setup program's own loader for the rich-text component RICHTX32.OCX.
#pragma once

// Loads RICHTX32.OCX by its file name from the program's folder and calls its DllRegisterServer
// entry, whose result no one needs. A component that cannot be loaded, or lacks the entry, is
// passed over.
void CallDllRegisterServer();
