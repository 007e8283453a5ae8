#include "tools/inspector/ScriptableInspectorPager.h"

#include <algorithm>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

void ScriptableInspectorPager::Awake() {
    if (previousButton) {
        _previous = previousButton;
        _previousId = previousButton->onClick.Add([this] { PreviousPage(); });
    }
    if (nextButton) {
        _next = nextButton;
        _nextId = nextButton->onClick.Add([this] { NextPage(); });
    }
}

void ScriptableInspectorPager::OnDestroy() {
    if (Engine::Button* b = _previous.Get())
        b->onClick.Remove(_previousId);
    if (Engine::Button* b = _next.Get())
        b->onClick.Remove(_nextId);
}

int ScriptableInspectorPager::RowCount() const {
    return content ? static_cast<int>(content->children().size()) : 0;
}

int ScriptableInspectorPager::pageCount() const {
    const int perPage = std::max(1, rowsPerPage);
    return std::max(1, (RowCount() + perPage - 1) / perPage);
}

void ScriptableInspectorPager::LateUpdate() {
    // The list builds its rows on its own first frame; show the page once they are there.
    if (RowCount() != _shownRowCount)
        ShowPage(_page);
}

void ScriptableInspectorPager::ShowPage(int page) {
    const int perPage = std::max(1, rowsPerPage);
    _page = std::clamp(page, 0, pageCount() - 1);
    _shownRowCount = RowCount();
    if (content) {
        int index = 0;
        for (Engine::Transform* row : content->children()) {
            row->gameObject().SetActive(index / perPage == _page);
            ++index;
        }
    }
    if (pageLabel)
        pageLabel->SetText(std::to_string(_page + 1) + " / " + std::to_string(pageCount()));
}

}  // namespace Scripts::Tools
