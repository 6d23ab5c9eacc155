#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, the leak check takes whatever it still held for lost.
extern "C" int dlclose(void*) { return 0; }
#endif
