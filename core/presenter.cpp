#include "core/presenter.h"

ScreenUpdatesSwitch ScreenUpdatesOn{1};

namespace {

const PresenterRec* gInUse = nullptr;

}  // namespace

const PresenterRec& Present() { return gInUse ? *gInUse : *ScreenPresenter(); }

void UsePresenter(const PresenterRec* presenter) {
  if (!presenter) presenter = ScreenPresenter();
  gInUse = presenter;
  const bool was = ScreenUpdatesOn.on_ != 0;
  ScreenUpdatesOn.on_ = presenter->shows ? 1 : 0;
  if (was != presenter->shows && presenter->updatesTurned) presenter->updatesTurned(presenter->shows);
}
