/*
 * Splits the content's children into pages by switching each row's object on or off. The buttons
 * and LateUpdate both go through ShowPage, which records the row count that LateUpdate compares on
 * later frames.
 */
#include "tools/inspector/ScriptableInspectorPager.h"

#include <algorithm>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

void ScriptableInspectorPager::Awake() {
    if (previousButton) {
        _previous = previousButton;
        _connections.Add(previousButton->onClick, [this] { PreviousPage(); });
    }
    if (nextButton) {
        _next = nextButton;
        _connections.Add(nextButton->onClick, [this] { NextPage(); });
    }
}

void ScriptableInspectorPager::OnDestroy() {
    _connections.Clear();
}

int ScriptableInspectorPager::RowCount() const {
    return content ? static_cast<int>(content->children().size()) : 0;
}

int ScriptableInspectorPager::pageCount() const {
    const int perPage = std::max(1, rowsPerPage);
    // Rounds up: 25 rows at 12 per page give (25 + 11) / 12 = 3 pages. An empty list still counts
    // as one page, which keeps the clamp range in ShowPage valid.
    return std::max(1, (RowCount() + perPage - 1) / perPage);
}

void ScriptableInspectorPager::LateUpdate() {
    // The list builds its rows on its own first frame; show the page once they are there.
    if (RowCount() != _shownRowCount)
        ShowPage(_page);
}

void ScriptableInspectorPager::ShowPage(int page) {
    const int perPage = std::max(1, rowsPerPage);
    // NextPage and PreviousPage may ask for a page past either end; the clamp keeps them on the
    // last or first.
    _page = std::clamp(page, 0, pageCount() - 1);
    _shownRowCount = RowCount();
    if (content) {
        int index = 0;
        for (Engine::Transform* row : content->children()) {
            // Integer division gives the row's page: at 12 per page, rows 12 to 23 fall on page 1,
            // labelled 2.
            row->gameObject().SetActive(index / perPage == _page);
            ++index;
        }
    }
    if (pageLabel)
        pageLabel->SetText(std::to_string(_page + 1) + " / " + std::to_string(pageCount()));
}

}  // namespace Scripts::Tools
