#if __has_feature(address_sanitizer)

// The graphics driver is unloaded with its last window. The leak check would then take the memory behind the driver's
// globals for lost, and could not even say whose it was.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
