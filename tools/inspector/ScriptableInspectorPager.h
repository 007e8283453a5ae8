#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Scripts::Tools {

// The UI toolkit has no scroll view: the list's rows are shown a page at a time, with previous and
// next buttons and a "page / pages" label. Rows are the list's children in order; the ones off the
// current page are deactivated, so the list's layout group skips them.
class ScriptableInspectorPager final : public Engine::Component {
public:
    Engine::Transform* content = nullptr;  // the list whose children are the rows
    Engine::Button* previousButton = nullptr;
    Engine::Button* nextButton = nullptr;
    Engine::Text* pageLabel = nullptr;
    int rowsPerPage = 12;

    template <class V>
    void Describe(V& v) {
        v.Field("content", content);
        v.Field("previousButton", previousButton);
        v.Field("nextButton", nextButton);
        v.Field("pageLabel", pageLabel);
        v.Field("rowsPerPage", rowsPerPage);
    }

    int page() const { return _page; }
    int pageCount() const;
    void ShowPage(int page);
    void NextPage() { ShowPage(_page + 1); }
    void PreviousPage() { ShowPage(_page - 1); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int RowCount() const;

    Engine::Handle<Engine::Button> _previous;
    Engine::Handle<Engine::Button> _next;
    Engine::Connections _connections;
    int _page = 0;
    int _shownRowCount = -1;  // rows when the page was last applied; a change re-applies it
};

}  // namespace Scripts::Tools
