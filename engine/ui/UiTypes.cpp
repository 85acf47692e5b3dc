/*
 * Fills the type registry with the UI components under the names given here, and hooks up the
 * sprite loader, since sprites are assets rather than components.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// A new UI component class needs a line here and its header included above. Graphic is added
// before Text, and Selectable before Toggle and Slider, so a base is in the registry before the
// types whose Describe names it.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<GraphicRaycaster>("GraphicRaycaster");
    registry.Add<Graphic>("Graphic");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Text>("Text");
    registry.Add<Selectable>("Selectable");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<Slider>("Slider");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<EventTrigger>("EventTrigger");
    // Scene data names sprites; the art is the window's, so any name makes a sprite.
    Sprite::RegisterLoader();
}

}  // namespace engine
