/*
 * Flips a text between the engine's best fit and a fixed font size; without a text on the object
 * the size calls do nothing and GetFontSize() returns 0.
 */
#include "game/ui/widgets/BestFitText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ExpansionMap
{

void BestFitText::Awake()
{
    text = GetComponent<lumar::ui::Text>();
}

void BestFitText::OnEnable()
{
    ResetFontSize();
}

void BestFitText::OnLocalize()
{
    ResetFontSize();
}

void BestFitText::ResetFontSize()
{
    if (!text)
        return;
    text->resizeTextForBestFit = true;
    text->fontSize = normalFontSize;
    text->resizeTextMaxSize = normalFontSize; // best fit shrinks from the normal size, never grows past it
}

void BestFitText::RefreshSize()
{
    if (!text)
        return;
    // With the default values a rectangle 45 high drops to size 17, while one 44 high keeps its
    // current setting.
    if (text->rectTransform().rect().height() >= minHeight)
        SetFontSize(minFontSize);
}

int BestFitText::GetFontSize() const
{
    return text ? text->fontSize : 0;
}

void BestFitText::SetFontSize(int size)
{
    if (!text)
        return;
    text->resizeTextForBestFit = false;
    text->fontSize = size;
}

} // namespace ExpansionMap
