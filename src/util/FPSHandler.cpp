/*
 * Hands `fps` to the engine's clock once, on creation.
 */
#include "util/FPSHandler.hpp"

#include "platform/Engine.hpp"

void FPSHandler::OnCreate() { engine().time().targetFrameRate = fps; }
