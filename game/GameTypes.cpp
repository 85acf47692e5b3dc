// Registers every game folder's component types with the engine. The startup code calls this once.
void RegisterGameTypes() {}
