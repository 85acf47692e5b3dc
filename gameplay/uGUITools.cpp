/*
 * Leaves the type table empty, so the component exposes nothing by name.
 */
#include "gameplay/uGUITools.h"

using namespace engine;

void uGUITools::Describe(TypeTable<uGUITools>& /*table*/) {}
