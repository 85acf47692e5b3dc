/*
 * Takes each trace message and discards it without any output.
 */
#include "services/Logging.h"

void Logging::Log(std::string_view /*message*/) {}
