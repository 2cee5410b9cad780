// The game library needs at least one source while its folders fill up.
namespace game { const char* Version() { return "0.1.0"; } }
